#pragma once
// The one instance of a behaviour class in the current world, as a class names it:
//
//   class MainMenu : public qv::Script<MainMenu> {
//    public:
//     static inline qv::Singleton<MainMenu> instance;
//     void start() override { instance.claim(*this); }
//   };
//   if (MainMenu* menu = MainMenu::instance) menu->NoExit();
//
// The accessor holds nothing: the place lives in the current world's SingletonRegistry, so it
// reads nullptr from the holder's onDestroy on (the world empties the place just before that hook,
// where classes used to clear it themselves) or once the component is freed, once its world has
// ended, and in a world where no instance claimed it. Nothing needs clearing by hand, at a launch
// or in onDestroy.
//
// Who holds the place when there are two is the class's rule, by the call it makes:
//   claim(t)        the latest claimant holds it (an earlier one keeps nothing, even after the
//                   later one is destroyed);
//   claimIfFree(t)  the first holds it while it lives; false for a later one.
//
// Assigning a pointer claims (nullptr empties the place in the current world), so a test may set
// the instance to an object of its own. Main thread only.
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/World.h"

namespace qv {

template <class T>
class Singleton {
 public:
  constexpr Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // The instance in the current world, or nullptr.
  T* get() const {
    World* world = World::currentOrNull();
    return world ? static_cast<T*>(world->singletons().find(key())) : nullptr;
  }
  operator T*() const { return get(); }  // NOLINT: reads as the pointer it stands for
  T* operator->() const { return get(); }
  T& operator*() const {
    T* t = get();
    QV_ASSERT(t, "no instance of this class in the current world");
    return *t;
  }

  // `t` holds the place in its world (the current one for an object not yet added).
  void claim(T& t) const { registryOf(t).claim(key(), t); }
  bool claimIfFree(T& t) const {
    SingletonRegistry& registry = registryOf(t);
    if (registry.find(key())) return false;
    registry.claim(key(), t);
    return true;
  }
  // Empties the place in the current world.
  void clear() const {
    if (World* world = World::currentOrNull()) world->singletons().clear(key());
  }

  const Singleton& operator=(T* t) const {
    if (t) {
      claim(*t);
    } else {
      clear();
    }
    return *this;
  }
  const Singleton& operator=(std::nullptr_t) const {
    clear();
    return *this;
  }

 private:
  // One address per class, the same in every library that uses it.
  static const void* key() {
    static const char place = 0;
    return &place;
  }
  static SingletonRegistry& registryOf(T& t) {
    return t.attached() ? t.world().singletons() : World::current().singletons();
  }
};

}  // namespace qv
