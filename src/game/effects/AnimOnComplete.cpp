/*
 * Hands the object over from animation to scrolling: the animator is disabled before the carousel
 * is enabled, and a missing parent or component is skipped.
 */
#include "game/effects/AnimOnComplete.h"

#include "engine/core/GameObject.h"
#include "engine/animation/Animator.h"
#include "game/flow/ScrollSnapRect.h"

namespace qv {

void AnimOnComplete::MoveDone() {
  if (auto* animator = gameObject().getComponent<Animator>()) animator->setEnabled(false);
  if (Transform* parent = transform().parent()) {
    if (auto* carousel = parent->gameObject().getComponent<ScrollSnapRect>()) carousel->setEnabled(true);
  }
}

}  // namespace qv
