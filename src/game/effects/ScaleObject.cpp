/*
 * Starts one endless back-and-forth tween based on the scale found at start: 1 swings between 1
 * and 1.1.
 */
#include "game/effects/ScaleObject.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace qv {

void ScaleObject::start() {
  const Vec3 s = transform().localScale();
  Tweens::scale(gameObject(), {s.x + kGrowth, s.y + kGrowth, s.z}, kSeconds).setEase(Ease::InBack).setLoopPingPong(0);
}

}  // namespace qv
