#pragma once
// A runtime event: handlers called in subscription order. Subscribing gives an id; unsubscribing by
// that id removes the handler (C++ callables cannot be compared, so ids stand in for them).
// Main thread only.
#include <functional>
#include <utility>
#include <vector>

namespace qv {

template <class... Args>
class RuntimeEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    const int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  // Calls every handler in order. Handlers added or removed by a handler take effect next time.
  void Invoke(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& entry : snapshot) {
      if (entry.second) entry.second(args...);
    }
  }
  void Clear() { handlers_.clear(); }
  size_t Count() const { return handlers_.size(); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace qv
