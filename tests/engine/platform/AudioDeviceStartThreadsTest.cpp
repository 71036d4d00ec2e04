#include "engine/platform/AudioDeviceStart.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

using qv::platform::AudioDeviceStart;

// An opening the test lets finish when it chooses, with the answer it chooses.
struct HeldOpen {
  std::promise<bool> answer;
  std::shared_future<bool> answered = answer.get_future().share();
  std::atomic<int> calls = 0;
  std::atomic<std::thread::id> openedOn{};
  std::function<bool()> open() {
    return [this] {
      ++calls;
      openedOn = std::this_thread::get_id();
      return answered.get();
    };
  }
};

void waitUntilFinished(const AudioDeviceStart& start) {
  while (!start.finished()) std::this_thread::yield();
}

TEST(AudioDeviceStart, ReportsAnOpenedDeviceOnceAndOnlyAfterItOpened) {
  HeldOpen held;
  AudioDeviceStart start(held.open());
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(start.poll()) << "still opening";
  EXPECT_FALSE(start.finished());
  held.answer.set_value(true);
  waitUntilFinished(start);
  EXPECT_TRUE(start.poll());
  EXPECT_FALSE(start.poll()) << "the back end is handed over once";
  EXPECT_TRUE(start.finished());
  EXPECT_EQ(held.calls, 1);
  EXPECT_NE(held.openedOn.load(), std::this_thread::get_id()) << "opened on a thread of its own";
}

TEST(AudioDeviceStart, AFailedOpeningIsNeverReported) {
  HeldOpen held;
  AudioDeviceStart start(held.open());
  held.answer.set_value(false);
  waitUntilFinished(start);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(start.poll());
  EXPECT_EQ(held.calls, 1);

  AudioDeviceStart none(nullptr);  // nothing to open: failed, never reported
  waitUntilFinished(none);
  EXPECT_FALSE(none.poll());
}

TEST(AudioDeviceStart, EndingBeforeTheDeviceOpenedWaitsForTheOpening) {
  // The game quits while the device still opens: the destructor waits, so `open` never outlives
  // what it opens (here: the flag it sets after its answer).
  HeldOpen held;
  auto returned = std::make_shared<std::atomic<bool>>(false);
  auto start = std::make_unique<AudioDeviceStart>([&held, returned] {
    const bool ok = held.open()();
    *returned = true;
    return ok;
  });
  std::thread answerLater([&held] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    held.answer.set_value(true);
  });
  start.reset();
  EXPECT_TRUE(*returned);
  answerLater.join();
}

}  // namespace
