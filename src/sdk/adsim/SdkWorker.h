#pragma once
// The background thread of one ad SDK stand-in: it runs the SDK's timed work (loads, countdowns,
// refreshes) and raises the SDK's events, as the real SDKs do on their own threads.
//
// Two clocks:
//   stepped (default, headless and tests)  the worker's time is what the main thread last gave
//            SdkWorker::frame(now); frame() returns only once every task due by `now` has run on
//            the worker thread, so runs on the stepped clock are exact and repeatable.
//   real (the window)  the worker keeps its own monotonic clock and runs tasks when they fall due;
//            frame() does not wait.
//
// SDKs that deliver their events on the main thread queue them with postToMain(); frame() runs
// them on the caller's (main) thread. Safe to call from any thread except where said.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::sdk {

class SdkWorker {
 public:
  explicit SdkWorker(std::string name);
  ~SdkWorker();
  SdkWorker(const SdkWorker&) = delete;
  SdkWorker& operator=(const SdkWorker&) = delete;

  // Runs `task` on the worker thread `delaySeconds` from now (worker time). Tasks due at the same
  // moment run in the order they were posted.
  void post(double delaySeconds, std::function<void()> task);
  // Runs `task` on the main thread at the next frame().
  void postToMain(std::function<void()> task);
  // Worker time in seconds.
  double now() const;
  // Drops every waiting task of both queues (a new launch, a test). A task that is running
  // finishes before clear() returns (unless clear() is called from that task), and what it posts
  // meanwhile is dropped as well.
  void clear();

  // Main thread, every frame: every worker advances to `now` (stepped) and the main-thread queues
  // run. `now`: the world's unscaled seconds.
  static void frame(double now);
  // Main thread, when the app quits: clear() on every worker, so that no SDK work runs on after
  // it and what the workers did is the main thread's to see (their running tasks have finished).
  static void clearAll();
  // `hook` runs on the main thread at the end of every frame() (an SDK watching the platform).
  static void addFrameHook(std::function<void()> hook);
  // Real time for the window; stepped otherwise. Set before the first post.
  static void setRealTime(bool realTime);
  static bool realTime();

 private:
  struct Task {
    double due = 0;
    uint64_t seq = 0;
    std::function<void()> run;
  };
  void loop();
  void advanceTo(double now);
  void drainMain();
  double nowLocked() const;
  bool dueLocked() const;

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Task> tasks_;  // a min-heap on (due, seq)
  std::vector<std::function<void()>> mainTasks_;
  std::vector<std::function<void()>> mainRunning_;
  uint64_t nextSeq_ = 0;
  double steppedNow_ = 0;
  bool running_ = false;
  bool stop_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::thread thread_;
};

}  // namespace qv::sdk
