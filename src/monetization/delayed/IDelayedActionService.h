#pragma once
// Runs actions after a delay, on the main thread.
#include <functional>

namespace qv {

class IDelayedActionService {
 public:
  virtual ~IDelayedActionService() = default;
  // `delay` seconds of scaled time, or of real time when `ignoreTimeScale`.
  virtual void AddAction(std::function<void()> action, float delay, bool ignoreTimeScale) = 0;
};

}  // namespace qv
