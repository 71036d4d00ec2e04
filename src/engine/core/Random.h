#pragma once
// Uniform random numbers from the current world's generator (seedable for tests and demos).
#include "engine/core/World.h"

namespace qv {

struct Random {
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float range(float minInclusive, float maxInclusive);
  static float value() { return range(0.f, 1.f); }
  static void seed(uint32_t seed) { World::current().random().seed(seed); }
};

}  // namespace qv
