/*
 * Both start and onEnable go through blink, which starts no loop when the object has no graphic.
 */
#include "game/effects/Blink2.h"

#include "engine/core/GameObject.h"

#include "game/effects/BlinkLoop.h"

namespace qv {

void Blink2::blink() {
  if (auto* picture = gameObject().getComponent<ui::Graphic>()) startRoutine(BlinkLoop(picture));
}

void Blink2::start() { blink(); }
void Blink2::onEnable() { blink(); }

}  // namespace qv
