/*
 * Starts the shared blink routine once, provided the object has a graphic.
 */
#include "game/effects/BlinkEffect.h"

#include "engine/core/GameObject.h"

#include "game/effects/BlinkLoop.h"

namespace qv {

void BlinkEffect::start() {
  if (auto* picture = gameObject().getComponent<ui::Graphic>()) startRoutine(BlinkLoop(picture));
}

}  // namespace qv
