/*
 * Slides up to two child objects of the card to their set local positions at constant speed; the
 * loop also stops at childCount, so a card with fewer children is fine.
 */
#include "game/flow/UnlockMultiplayerChar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace qv {

void UnlockMultiplayerChar::onEnable() {
  const Vec3 targets[] = {girlsPos1, girlsPos2};
  for (int i = 0; i < 2 && i < transform().childCount(); ++i) {
    Tweens::moveLocal(transform().child(i)->gameObject(), targets[i], kSeconds).setEase(Ease::Linear);
  }
}

}  // namespace qv
