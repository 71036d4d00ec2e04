/*
 * Turns the object by elapsed time: with multiple at 200, a 0.02 s frame lowers speed by 4
 * degrees.
 */
#include "game/effects/Z.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace qv {

void Z::update() {
  speed -= Time::deltaTime() * multiple;
  transform().setLocalRotation(speed);
}

}  // namespace qv
