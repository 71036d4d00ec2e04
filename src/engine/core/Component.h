#pragma once
// A component: a piece of data or behaviour attached to one GameObject. A component never outlives
// its object. Plain components (images, texts, colliders) have no lifecycle hooks; behaviours do
// (see Behaviour.h).
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace qv {

class GameObject;
class Transform;
class World;
class CloneMap;

class Component {
 public:
  Component() = default;
  // A copy belongs to no object until it is added to one (used when objects are copied).
  Component(const Component&) {}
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

}  // namespace qv
