#pragma once
// When the SDK stand-ins answer: after a latency measured on the engine's clock (unscaled seconds
// of the current world), so that a headless run on the stepped clock sees every callback exactly
// when its time has come, however fast the frames run.
//
//   SdkClock::Schedule(0.05, [] { ... });   // runs on an SDK thread, 0.05 s of world time later
//
// A due task runs at the start of a frame (the input phase) on a thread of its own, as the SDKs'
// callbacks do on a device; the frame goes on once it has returned, so what it enqueued on the
// dispatcher runs in that same frame. Without a current world a task runs at once, on its thread.
// Tasks still waiting when their world ends are dropped with it.
//
// Schedule: main thread (the stand-ins schedule from the calls the game makes there).
#include <functional>

namespace qv::sdk {

class SdkClock {
 public:
  SdkClock() = delete;

  static void Schedule(double delaySeconds, std::function<void()> task);
  // The same, but the task runs on the main thread (what an SDK shows on screen).
  static void ScheduleOnMain(double delaySeconds, std::function<void()> task);
  // Tasks waiting in the current world.
  static int Pending();
  // Drops the current world's waiting tasks (a new launch, a test).
  static void Clear();
};

}  // namespace qv::sdk
