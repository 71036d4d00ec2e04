/*
 * Disables the animator on the object in Ojb at each enabling; missing parts are skipped.
 */
#include "game/effects/AnimOff.h"

#include "engine/core/GameObject.h"
#include "engine/animation/Animator.h"

namespace qv {

void AnimOff::onEnable() {
  if (GameObject* o = Ojb.get()) {
    if (auto* animator = o->getComponent<Animator>()) animator->setEnabled(false);
  }
}

}  // namespace qv
