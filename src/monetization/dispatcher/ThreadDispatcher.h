#pragma once
// Static holder of the one main-thread dispatcher.
//
//   ThreadDispatcher::Enqueue([=] { onRewarded(); });   // from an SDK thread
#include <functional>

#include "monetization/dispatcher/CustomDispatcher.h"

namespace qv {

class ThreadDispatcher {
 public:
  ThreadDispatcher() = delete;

  // Runs `action` on the main thread at the next tick. Any thread.
  static void Enqueue(std::function<void()> action) { dispatcher().Enqueue(std::move(action)); }
  static ITickable& GetTickable() { return dispatcher(); }
  static CustomDispatcher& dispatcher() {
    static CustomDispatcher instance;
    return instance;
  }
};

}  // namespace qv
