#pragma once
// Runs actions on the main thread. Enqueue may be called from any thread.
#include <functional>

namespace qv {

class IDispatcherService {
 public:
  virtual ~IDispatcherService() = default;
  virtual void Enqueue(std::function<void()> action) = 0;
};

}  // namespace qv
