/*
 * Each enable snaps the grid back to kFrom before tweening it to kTo.
 */
#include "game/studio/GridMove.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace qv {

void GridMove::onEnable() {
  gameObject().transform().setLocalPosition(kFrom);
  Tweens::moveLocal(gameObject(), kTo, 0.4f).setEase(Ease::Linear);
}

}  // namespace qv
