#pragma once
// A component: a piece of data or behaviour attached to one GameObject. A component never outlives
// its object. Plain components (images, texts, colliders) have no lifecycle hooks; behaviours do
// (see Behaviour.h).
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Handle.h"

namespace qv {

class GameObject;
class Transform;
class World;
class CloneMap;
class Behaviour;

// The per-frame hooks a behaviour class overrides (bits), so that each per-frame pass of the world
// walks only the behaviours that have its hook. A hook counts when the class, or a base of it
// below Behaviour, declares it; a hook it cannot see (declared private) counts too.
enum FrameHook : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kGuiHook = 8, kAllFrameHooks = 15 };

namespace detail {
template <class P>
struct HookOwner {
  using type = void;
};
template <class C>
struct HookOwner<void (C::*)()> {
  using type = C;
};
template <class P>
constexpr bool declaredBelowBehaviour = !std::is_same_v<typename HookOwner<P>::type, Behaviour>;
}  // namespace detail

template <class T>
constexpr uint8_t frameHooksOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    uint8_t hooks = 0;
    if constexpr (requires { &T::fixedUpdate; }) {
      if constexpr (detail::declaredBelowBehaviour<decltype(&T::fixedUpdate)>) hooks |= kFixedUpdateHook;
    } else {
      hooks |= kFixedUpdateHook;
    }
    if constexpr (requires { &T::update; }) {
      if constexpr (detail::declaredBelowBehaviour<decltype(&T::update)>) hooks |= kUpdateHook;
    } else {
      hooks |= kUpdateHook;
    }
    if constexpr (requires { &T::lateUpdate; }) {
      if constexpr (detail::declaredBelowBehaviour<decltype(&T::lateUpdate)>) hooks |= kLateUpdateHook;
    } else {
      hooks |= kLateUpdateHook;
    }
    if constexpr (requires { &T::onGUI; }) {
      if constexpr (detail::declaredBelowBehaviour<decltype(&T::onGUI)>) hooks |= kGuiHook;
    } else {
      hooks |= kGuiHook;
    }
    return hooks;
  }
}

class Component {
 public:
  Component() = default;
  // A copy belongs to no object until it is added to one (used when objects are copied).
  Component(const Component& other) : frameHooks_(other.frameHooks_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  Handle handle() const { return handle_; }
  // False only for a copy that was not yet added to an object.
  bool attached() const { return owner_ != nullptr; }
  // Class name for log lines, for example "MainMenu".
  virtual std::string typeName() const;

  // A copy of this component for a copied object; fields are copied as they are.
  virtual std::unique_ptr<Component> clone() const = 0;
  // After a whole hierarchy was copied: point references at the copies (see Ref.h).
  virtual void remapRefs(const CloneMap&) {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  Handle handle_{};
  uint8_t frameHooks_ = kAllFrameHooks;  // set by GameObject::addComponent from the class
};

// Gives a component class its copy operation: `class Image : public ComponentOf<Image> {...}`.
template <class T, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
};

// dynamic_cast<T*>(c), with the answer for each class of component kept in a small per-thread
// table: whether a class is a T never changes, so the hierarchy walk of a cast runs once per class
// (and slot) instead of on every lookup. getComponent and the per-frame scans use it.
template <class T>
T* componentCast(Component* c) {
  if (!c) return nullptr;
  struct Known {
    const std::type_info* type = nullptr;
    bool is = false;
  };
  static thread_local Known known[64];
  const std::type_info* type = &typeid(*c);
  Known& k = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
  if (k.type != type) k = {type, dynamic_cast<T*>(c) != nullptr};
  if (!k.is) return nullptr;
  if constexpr (requires(Component* p) { static_cast<T*>(p); }) {
    return static_cast<T*>(c);
  } else {
    return dynamic_cast<T*>(c);
  }
}

}  // namespace qv
