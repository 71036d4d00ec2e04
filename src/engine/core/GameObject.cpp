/*
 * Works out whether an object is active through its parent chain, and reports activity changes and
 * new components to its world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace qv {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().active_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (active == active_) return;
  // Read before the flag changes, because the world is told the earlier state.
  const bool was = activeInHierarchy();
  active_ = active;
  world_->onActiveChanged(*this, was);
}

void GameObject::onReparented(bool wasActiveInHierarchy) {
  world_->onActiveChanged(*this, wasActiveInHierarchy);
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  // Taken before the move, which leaves component null.
  Component& c = *component;
  components_.push_back(std::move(component));
  world_->onAttached(c);
}

}  // namespace qv
