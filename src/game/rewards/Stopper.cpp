/*
 * Entering and leaving share one handler; the tag check keeps other colliders from changing the
 * animation.
 */
#include "game/rewards/Stopper.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace qv {

void Stopper::Touch(Collider2D& other, bool inside) {
  if (other.gameObject().tag() != "PinPoint") return;
  if (Animator* a = anim.get()) a->setBool("isPlay", inside);
}

}  // namespace qv
