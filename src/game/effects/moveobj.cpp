/*
 * Starts one endless back-and-forth move: a local x of 2 gives a target x of 2.01.
 */
#include "game/effects/moveobj.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace qv {

void moveobj::start() {
  const Vec3 p = transform().localPosition();
  Tweens::move(gameObject(), {p.x + kOffset, p.y + kOffset, p.z}, kSeconds).setEase(Ease::InBack).setLoopPingPong(0);
}

}  // namespace qv
