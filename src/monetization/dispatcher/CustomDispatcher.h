#pragma once
// The main-thread dispatcher: SDK threads enqueue, the runner's tick runs.
//
//   Enqueue (any thread)  under the queue lock: append, clear the emptiness flag.
//   Tick (main thread)    flag set: return without locking (an idle frame costs one atomic load).
//                         Otherwise take the oldest action under the lock and run it outside the
//                         lock, until the queue is empty; actions enqueued meanwhile, also by a
//                         running action, run in the same tick. The flag is set again, under the
//                         lock, when the queue is found empty.
//
// Actions of one thread run in the order that thread enqueued them, each exactly once. An exception
// escaping an action is caught: logged (tag Dispatcher) when runtime logs are on, else reported to
// AppMetrica as an unhandled exception; the next action runs.
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "monetization/core/ITickable.h"
#include "monetization/dispatcher/IDispatcherService.h"

namespace qv {

class CustomDispatcher : public IDispatcherService, public ITickable {
 public:
  void Enqueue(std::function<void()> action) override;
  void Tick() override;

  bool Empty() const { return adEventsQueueEmpty.load(std::memory_order_acquire); }
  // Drops every queued action (a new launch of the process, tests).
  void Clear();

 private:
  void Run(std::function<void()>& action);

  std::mutex queueLock;
  std::deque<std::function<void()>> adEventsQueue;
  std::atomic<bool> adEventsQueueEmpty{true};
};

}  // namespace qv
