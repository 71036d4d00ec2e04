#include "engine/platform/AudioDeviceStart.h"

#include <utility>

namespace qv::platform {

AudioDeviceStart::AudioDeviceStart(std::function<bool()> open)
    : thread_([this, open = std::move(open)] {
        const bool opened = open && open();
        state_.store(opened ? State::Opened : State::Failed, std::memory_order_release);
      }) {}

AudioDeviceStart::~AudioDeviceStart() {
  if (thread_.joinable()) thread_.join();
}

bool AudioDeviceStart::poll() {
  State opened = State::Opened;
  if (!state_.compare_exchange_strong(opened, State::Taken, std::memory_order_acq_rel)) return false;
  thread_.join();
  return true;
}

}  // namespace qv::platform
