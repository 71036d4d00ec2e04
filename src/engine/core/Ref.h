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
  Ref(T* target) : handle_(target ? target->handle() : Handle{}) {}  // NOLINT: implicit on purpose
  Ref(T& target) : handle_(target.handle()) {}                        // NOLINT

  T* get() const {
    World* w = World::withId(handle_.world);
    if (!w) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return w->resolveObject(handle_);
    } else {
      return dynamic_cast<T*>(w->resolveComponent(handle_));
    }
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  Handle handle() const { return handle_; }
  void remap(const CloneMap& map) { handle_ = map.map(handle_); }

 private:
  Handle handle_{};
};

}  // namespace qv
