/*
 * Computes the box from the transform on each call, so it follows every move or rescale.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace qv {

Collider2D::Box Collider2D::worldBox() const {
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  const Vec3 p = t.position();
  const Vec2 centre{p.x + offset.x * scale.x, p.y + offset.y * scale.y};
  // fabs keeps min below max under a mirroring scale: size 4 at scale -2 gives half 4.
  const Vec2 half{std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2};
  return {centre - half, centre + half};
}

bool Collider2D::isActive() const { return enabled && attached() && gameObject().activeInHierarchy(); }

}  // namespace qv
