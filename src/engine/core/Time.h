/*
 * Forwards each call to the world that is current at that moment and caches nothing, so making
 * another world current switches the clock at once. A current world must exist, since
 * World::current() asserts it.
 */
#pragma once
// Static access to the current world's clock (World.h): the time values game code reads.
#include "engine/core/World.h"

namespace qv {

struct Time {
  static float deltaTime() { return World::current().time().deltaTime; }
  static float unscaledDeltaTime() { return World::current().time().unscaledDeltaTime; }
  // The world counts in double; the float returned gets coarser as the run grows longer.
  static float time() { return static_cast<float>(World::current().time().time); }
  static float unscaledTime() { return static_cast<float>(World::current().time().unscaledTime); }
  static float realtimeSinceStartup() { return unscaledTime(); }
  static float timeScale() { return World::current().time().timeScale; }
  static void setTimeScale(float scale) { World::current().setTimeScale(scale); }
  static float fixedDeltaTime() { return World::current().time().fixedDeltaTime; }
  static uint64_t frameCount() { return World::current().time().frameCount; }
};

}  // namespace qv
