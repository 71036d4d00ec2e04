#pragma once
// Position, scale and rotation of an object, local to its parent, and its place in the hierarchy.
// World values are derived through the parents: world = parent.world * translate * rotate * scale.
// The world matrix is cached: a write to the local values marks this transform and its subtree out
// of date (the walk stops at transforms already out of date), and the next world read recomputes
// it from the parent's. A write costs the same whether or not anything reads the world values.
// Units are reference pixels of the 1080 x 1920 canvas for UI, world units otherwise; rotation is
// in degrees about z. `size` and `pivot` describe the rectangle of UI elements (a rect transform
// without anchors: the position is the pivot's offset from the parent's origin).
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    changed();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    changed();
  }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) {
    localRotation_ = degrees;
    changed();
  }

  Vec3 position() const { return parent_ ? positionUnderParent() : localPosition_; }
  void setPosition(Vec3 world) {
    if (parent_) setPositionUnderParent(world);
    else setLocalPosition(world);
  }
  float rotation() const;
  void setRotation(float worldDegrees);
  // Product of the scales up the chain (exact when no parent is rotated with uneven scale).
  Vec3 lossyScale() const;

  Vec2 transformPoint(Vec2 local) const;
  // NaN coordinates when the transform is scaled to zero (no local point maps to `world`), so
  // that a collapsed rect contains nothing.
  Vec2 inverseTransformPoint(Vec2 world) const;

  Vec2 size() const { return size_; }
  void setSize(Vec2 s) { size_ = s; }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) { pivot_ = p; }

  Transform* parent() const { return parent_; }
  // Moves this transform under `parent` (nullptr: to the root). With worldPositionStays the world
  // position, rotation and scale are kept; otherwise the local values are.
  void setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const { return children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  // Finds a descendant by a path of names: "Panel/Buttons/Play". Inactive ones are found too.
  Transform* find(std::string_view path) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling() { setSiblingIndex(0); }
  bool isChildOf(const Transform& ancestor) const;

 private:
  friend class World;
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  };
  // The cached world matrix (and world z), recomputed when out of date.
  const Affine& worldMatrix() const {
    if (stale_) refresh();
    return world_;
  }
  float worldZ() const {
    if (stale_) refresh();
    return worldZ_;
  }
  void refresh() const;
  // Marks the world values of this transform and of its subtree out of date. Every descendant of
  // an out-of-date transform is out of date too, so the walk ends at the first one already marked.
  void changed() {
    if (!stale_) markSubtreeStale();
  }
  void markSubtreeStale();
  Vec3 positionUnderParent() const;
  void setPositionUnderParent(Vec3 world);
  void detach();

  // What a write reads and writes first, to share a cache line.
  GameObject* owner_;
  Transform* parent_ = nullptr;
  Vec3 localPosition_{};
  Vec3 localScale_ = Vec3::one();
  float localRotation_ = 0;
  mutable bool stale_ = true;
  std::vector<Transform*> children_;
  Vec2 size_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Affine world_;
  mutable float worldZ_ = 0;
};

}  // namespace qv
