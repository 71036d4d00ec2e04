#pragma once
// A checked reference to a component or object that may be destroyed first. `get()` returns
// nullptr once the target is gone, or its world: a ref resolves in the world that made its
// target, whichever world is current. Copied hierarchies remap refs with `remap(map)`.
#include "engine/core/World.h"

namespace qv {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : handle_(target ? target->handle() : Handle{}), target_(target) {}  // NOLINT: implicit on purpose
  Ref(T& target) : handle_(target.handle()), target_(&target) {}                        // NOLINT

  T* get() const {
    World* w = World::withId(handle_.world);
    if (!w) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return w->resolveObject(handle_);
    } else {
      // A handle resolves to the one component it was made for, or to nothing once that is gone.
      return w->resolveComponent(handle_) ? target_ : nullptr;
    }
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  Handle handle() const { return handle_; }
  void remap(const CloneMap& map) {
    handle_ = map.map(handle_);
    target_ = nullptr;
    if (World* w = World::withId(handle_.world)) {
      if constexpr (std::is_same_v<T, GameObject>) {
        target_ = w->resolveObject(handle_);
      } else {
        target_ = dynamic_cast<T*>(w->resolveComponent(handle_));
      }
    }
  }

 private:
  Handle handle_{};
  T* target_ = nullptr;  // what handle_ was made for; only returned while handle_ resolves
};

}  // namespace qv
