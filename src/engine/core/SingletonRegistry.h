#pragma once
// The singletons of one world: for each behaviour class that keeps one instance, the instance
// that claimed the place last (or first, for classes that keep the first). The world owns it, so
// the claims end with the world, and the world forgets a behaviour's claims as it runs the
// behaviour's onDestroy. A claim is a checked handle: a component freed without onDestroy (never
// awake) resolves to nothing too. Game code reaches it through Singleton<T> (Singleton.h).
//
// Main thread only, like the rest of the world: SDK callbacks reach game code through the
// dispatcher, on the main thread.
#include <vector>

#include "engine/core/Handle.h"

namespace qv {

class Component;
class World;

class SingletonRegistry {
 public:
  explicit SingletonRegistry(const World& world) : world_(world) {}
  SingletonRegistry(const SingletonRegistry&) = delete;
  SingletonRegistry& operator=(const SingletonRegistry&) = delete;

  // The component holding the place `key`, nullptr when none does or it is gone.
  Component* find(const void* key) const;
  // `component` takes the place `key`, whoever held it. A component of this world is held by its
  // handle; one that belongs to no object yet (a test's stand-in, owned by the test) by its address.
  void claim(const void* key, Component& component);
  // The place `key` is empty.
  void clear(const void* key);
  // Every place `component` holds is emptied (the world calls it before onDestroy).
  void forget(const Component& component);

 private:
  struct Claim {
    const void* key;
    Handle handle;          // a component of this world
    Component* detached;    // or one that belongs to no object
  };
  const World& world_;
  std::vector<Claim> claims_;  // a few dozen at most: a list is the quickest to search
};

}  // namespace qv
