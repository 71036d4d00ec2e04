#include "engine/core/SingletonRegistry.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace qv {

Component* SingletonRegistry::find(const void* key) const {
  for (const Claim& c : claims_) {
    if (c.key != key) continue;
    return c.detached ? c.detached : world_.resolveComponent(c.handle);
  }
  return nullptr;
}

void SingletonRegistry::claim(const void* key, Component& component) {
  const Claim made = component.attached() ? Claim{key, component.handle(), nullptr} : Claim{key, Handle{}, &component};
  for (Claim& c : claims_) {
    if (c.key == key) {
      c = made;
      return;
    }
  }
  claims_.push_back(made);
}

void SingletonRegistry::clear(const void* key) {
  std::erase_if(claims_, [key](const Claim& c) { return c.key == key; });
}

void SingletonRegistry::forget(const Component& component) {
  const Handle h = component.handle();
  std::erase_if(claims_, [&](const Claim& c) {
    return c.detached ? c.detached == &component : (component.attached() && c.handle == h);
  });
}

}  // namespace qv
