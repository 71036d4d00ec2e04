#pragma once
// An SDK event that SDK threads raise and the runtime subscribes to from the main thread. Handlers
// run in subscription order on the raising thread; subscribing gives an id for unsubscribing.
// Safe to use from any thread.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace qv::sdk {

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
  }
  void Remove(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }
  void Invoke(const Args&... args) const {
    std::vector<std::pair<int, Handler>> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = handlers_;
    }
    for (const auto& entry : snapshot) {
      if (entry.second) entry.second(args...);
    }
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace qv::sdk
