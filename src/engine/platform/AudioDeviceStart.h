#pragma once
// Opens the audio device on a thread of its own, so that the window's first frames never wait for
// the sound system: finding a device, a sound server's answer or ALSA's scan of its cards can take
// a tenth of a second, and more where there is no device at all.
//
//   platform::SdlAudioBackend audio;
//   platform::AudioDeviceStart start([&audio] { return audio.open(); });
//   while (window.frame()) {
//     if (start.poll()) AudioListener::setBackend(&audio);   // true once, when the device is open
//   }
//
// Until then the listener's back end is the silent one: a sound started before the device is
// open is not heard (the game's first screens start none before the player's first press). `open`
// runs once; poll() is the main thread's only call. The destructor waits for `open` to return.
#include <atomic>
#include <functional>
#include <thread>

namespace qv::platform {

class AudioDeviceStart {
 public:
  explicit AudioDeviceStart(std::function<bool()> open);
  ~AudioDeviceStart();
  AudioDeviceStart(const AudioDeviceStart&) = delete;
  AudioDeviceStart& operator=(const AudioDeviceStart&) = delete;

  // True at the first call after `open` returned true; false before, after, and when it failed.
  bool poll();
  // True once `open` has returned, whatever it returned.
  bool finished() const { return state_.load(std::memory_order_acquire) != State::Opening; }

 private:
  enum class State { Opening, Opened, Failed, Taken };
  std::atomic<State> state_{State::Opening};
  std::thread thread_;
};

}  // namespace qv::platform
