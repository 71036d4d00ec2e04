#pragma once
// A scene object: name, tag, active flag, a Transform, and components. Objects are created and
// destroyed through their World (World.h); the world owns them.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace qv {

class World;

class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  Handle handle() const { return handle_; }
  // The scene this object belongs to; 0 for objects that survive scene loads.
  int scene() const { return scene_; }
  bool destroyPending() const { return destroyPending_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Runs the enable/awake or disable hooks of every behaviour whose activity changes.
  void setActive(bool active);

  // Adds a component; for a behaviour on an active object, awake and onEnable run at once
  // (unless a scene is being built: then after the builder).
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    static_cast<Component&>(ref).frameHooks_ = frameHooksOf<T>();
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) if (auto* t = componentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) if (auto* t = componentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only with includeInactive.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* child : transform_.children()) {
      if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  void attach(std::unique_ptr<Component> component);
  void onReparented(bool wasActiveInHierarchy);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) if (auto* t = componentCast<T>(c.get())) out.push_back(t);
    for (auto* child : transform_.children()) child->gameObject().collect<T>(out, includeInactive);
  }

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  Handle handle_{};
  int scene_ = 0;
  bool active_ = true;
  bool destroyPending_ = false;
  size_t ownerIndex_ = 0;  // place in the world's object list, kept by the world
};

}  // namespace qv
