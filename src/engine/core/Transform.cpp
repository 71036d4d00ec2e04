#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/core/GameObject.h"

namespace qv {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
}

void Transform::refresh() const {
  const float r = localRotation_ * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  const Affine local{cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y, cs * localScale_.y,
                     localPosition_.x, localPosition_.y};
  if (!parent_) {
    world_ = local;
    worldZ_ = localPosition_.z;
  } else {
    const Affine& p = parent_->worldMatrix();
    world_ = {p.a * local.a + p.c * local.b, p.b * local.a + p.d * local.b,
              p.a * local.c + p.c * local.d, p.b * local.c + p.d * local.d,
              p.a * local.tx + p.c * local.ty + p.tx, p.b * local.tx + p.d * local.ty + p.ty};
    worldZ_ = parent_->worldZ() + localPosition_.z;
  }
  stale_ = false;
}

void Transform::markSubtreeStale() {
  stale_ = true;
  for (Transform* c : children_) c->changed();
}

Vec3 Transform::positionUnderParent() const {
  const Vec2 p = parent_->transformPoint(localPosition_.xy());
  return {p.x, p.y, parent_->worldZ() + localPosition_.z};
}

void Transform::setPositionUnderParent(Vec3 world) {
  const Vec2 local = parent_->inverseTransformPoint(world.xy());
  setLocalPosition({local.x, local.y, world.z - parent_->worldZ()});
}

float Transform::rotation() const { return localRotation_ + (parent_ ? parent_->rotation() : 0.f); }

void Transform::setRotation(float worldDegrees) {
  setLocalRotation(worldDegrees - (parent_ ? parent_->rotation() : 0.f));
}

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  const Vec3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec2 Transform::transformPoint(Vec2 local) const { return worldMatrix().apply(local); }

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
  const Affine& m = worldMatrix();
  const float det = m.a * m.d - m.b * m.c;
  // A transform scaled to nothing maps every point onto one: no world point has a local one.
  if (det == 0) return {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
  const float x = world.x - m.tx, y = world.y - m.ty;
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}

void Transform::detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
  changed();
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
  const bool wasActive = owner_->activeInHierarchy();
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  changed();
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
    localScale_ = {ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0,
                   ps.z ? worldScale.z / ps.z : 0};
    changed();
  }
  owner_->onReparented(wasActive);
}

Transform* Transform::find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_->name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // Siblings may share a name, so a branch without the rest of the path passes on to the next
    // one.
    if (Transform* found = c->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // The clamp follows the erase, so the index counts among the other siblings: with three
  // children, 5 becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// Relies on the clamp above to land at the end.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* p = parent_; p; p = p->parent_) if (p == &ancestor) return true;
  return false;
}

}  // namespace qv
