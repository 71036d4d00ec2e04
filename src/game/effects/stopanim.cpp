/*
 * Disables the animator found on the same object; does nothing without one.
 */
#include "game/effects/stopanim.h"

#include "engine/core/GameObject.h"
#include "engine/animation/Animator.h"

namespace qv {

void stopanim::StopAnim() {
  if (auto* animator = gameObject().getComponent<Animator>()) animator->setEnabled(false);
}

}  // namespace qv
