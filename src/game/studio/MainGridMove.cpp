/*
 * Restarts the first child's slide on each enable. Cancelling first keeps a tween from an earlier
 * show from moving the child.
 */
#include "game/studio/MainGridMove.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace qv {

void MainGridMove::onEnable() {
  if (gameObject().transform().childCount() == 0) return;
  GameObject& child = gameObject().transform().child(0)->gameObject();
  Tweens::cancel(child);
  child.transform().setLocalPosition(EndPos);
  Tweens::moveLocal(child, Pos, 0.6f).setDelay(1).setEase(Ease::Linear);
}

}  // namespace qv
