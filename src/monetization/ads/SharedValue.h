#pragma once
// A value that the main thread and the ad SDKs' threads both read and write (a placement name, a
// reward callback): every access copies under a lock.
#include <mutex>
#include <utility>

namespace qv {

template <class T>
class SharedValue {
 public:
  SharedValue() = default;
  explicit SharedValue(T value) : value_(std::move(value)) {}
  T Get() const {
    std::lock_guard lock(mutex_);
    return value_;
  }
  void Set(T value) {
    std::lock_guard lock(mutex_);
    value_ = std::move(value);
  }

 private:
  mutable std::mutex mutex_;
  T value_{};
};

}  // namespace qv
