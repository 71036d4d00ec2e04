/*
 * Passes the flip's end to the running DressUp; a missing controller or Animator skips just its
 * own step.
 */
#include "game/studio/BoardScore.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/studio/DressUp.h"

namespace qv {

void BoardScore::AfterFlip() {
  if (DressUp* d = DressUp::instance) d->ScoringTypesCall();
  if (auto* animator = gameObject().getComponent<Animator>()) animator->setEnabled(false);
}

}  // namespace qv
