/*
 * Slides the first child from wherever it stands, again on each enable.
 */
#include "game/flow/ScrollerMove.h"

#include "engine/tween/Tweens.h"

namespace qv {

void ScrollerMove::onEnable() {
  if (transform().childCount() == 0) return;
  Tweens::moveLocal(transform().child(0)->gameObject(), Pos, kSeconds).setDelay(kDelay).setEase(Ease::Linear);
}

}  // namespace qv
