#pragma once
// The event of a widget (a button's click, a slider's value change): persistent bindings to named
// operations, set up by scene content and copied with the object, plus runtime listeners added by
// code, which copies do not keep. Bindings run first, in the order added, then listeners.
//
//   button.onClick.addBinding(menu, "MainMenu", "SetLevel", 2);
//   int id = button.onClick.addListener([&] { ++clicks; });
//   slider.onValueChanged.addListener([](float v) { setVolume(v); });
//
// An event with a value (UiEvent<float>) passes it to bindings without an argument of their own.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/OpBinding.h"

namespace qv::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent& other) : bindings_(other.bindings_) {}
  UiEvent& operator=(const UiEvent& other) {
    bindings_ = other.bindings_;
    listeners_.clear();
    return *this;
  }

  void addBinding(GameObject& target, std::string component, std::string operation, OpArg argument = {}) {
    bindings_.push_back({Ref<GameObject>(target), std::move(component), std::move(operation), std::move(argument),
                         target.name()});
  }
  void addBinding(OpBinding binding) { bindings_.push_back(std::move(binding)); }
  const std::vector<OpBinding>& bindings() const { return bindings_; }
  void clearBindings() { bindings_.clear(); }
  // The bindings as the names check sees them (BindsOperations.h), bound on `event` ("onClick").
  void boundOperations(std::string_view event, std::vector<BindsOperations::Binding>& out) const {
    for (const OpBinding& b : bindings_) out.push_back(b.asBound(event));
  }

  // Returns an id for removeListener.
  int addListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void removeListener(int id) { std::erase_if(listeners_, [id](const auto& l) { return l.first == id; }); }
  // Runtime listeners only; bindings stay, as scene content made them.
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void invoke(Args... args) { invokeAs("event", args...); }
  // `who` names the widget in log lines of failing bindings.
  void invokeAs(std::string_view who, Args... args) {
    OpArg value;
    if constexpr (sizeof...(Args) == 1) {
      if constexpr ((std::is_constructible_v<OpArg, Args> && ...)) value = OpArg(args...);
    }
    for (const OpBinding& b : std::vector<OpBinding>(bindings_)) b.invoke(who, value);
    // A listener may add or remove listeners: call the ones present when the event fired.
    auto snapshot = listeners_;
    for (auto& listener : snapshot) {
      if (listener.second) listener.second(args...);
    }
  }

  void remap(const CloneMap& map) {
    for (auto& b : bindings_) b.target.remap(map);
  }

 private:
  std::vector<OpBinding> bindings_;
  std::vector<std::pair<int, Listener>> listeners_;
  int lastId_ = 0;
};

}  // namespace qv::ui
