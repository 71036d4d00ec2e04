/*
 * Tweens the first child to Pos without resetting it first; an object without children is skipped.
 */
#include "game/studio/ScrollerMove.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace qv {

void ScrollerMove::onEnable() {
  if (gameObject().transform().childCount() == 0) return;
  Tweens::moveLocal(gameObject().transform().child(0)->gameObject(), Pos, 0.6f).setDelay(1).setEase(Ease::Linear);
}

}  // namespace qv
