/*
 * Lets the pointer carry a piece at a fixed grab offset and tweens it back on release. The press
 * records the offset that each drag event then adds to the pointer.
 */
#include "game/studio/KrendleDrag.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace qv {

void KrendleDrag::awake() { LocalTransform = gameObject().transform().position(); }

void KrendleDrag::onEnable() { LocalTransform = gameObject().transform().position(); }

Vec3 KrendleDrag::pointerAt(const ui::PointerEvent& e) const {
  return {e.referencePosition.x, e.referencePosition.y, screenPoint.z};
}

void KrendleDrag::onPointerDown(ui::PointerEvent& e) {
  // A spring-back still running would pull the piece away from the pointer.
  Tweens::cancel(gameObject());
  const Vec3 at = gameObject().transform().position(), pointer = pointerAt(e);
  offset = {at.x - pointer.x, at.y - pointer.y, at.z - pointer.z};
}

void KrendleDrag::onDrag(ui::PointerEvent& e) {
  const Vec3 pointer = pointerAt(e);
  gameObject().transform().setPosition({pointer.x + offset.x, pointer.y + offset.y, pointer.z + offset.z});
}

void KrendleDrag::onPointerUp(ui::PointerEvent&) {
  if (IsTriger) return;
  const Vec3 at = gameObject().transform().position();
  // Keeps the piece's current z; only x and y come from the remembered position.
  Tweens::move(gameObject(), {LocalTransform.x + 6, LocalTransform.y, at.z}, 1).setEase(Ease::OutBounce).setDelay(0);
}

}  // namespace qv
