#pragma once
// Static holder of the one delayed-action service.
//
//   DelayedActionManager::Add([] { InitAds(); }, 1.0f, true);   // 1 s of real time
#include <functional>

#include "monetization/delayed/ConcurrentActions.h"

namespace qv {

class DelayedActionManager {
 public:
  DelayedActionManager() = delete;

  static void Add(std::function<void()> action, float delay, bool ignoreTimeScale) {
    actionService().AddAction(std::move(action), delay, ignoreTimeScale);
  }
  static ITickable& GetTickable() { return actionService(); }
  static ConcurrentActions& actionService() {
    static ConcurrentActions instance;
    return instance;
  }
};

}  // namespace qv
