/*
 * Draws uniform numbers from the current world's generator, returning the minimum for an empty
 * range.
 */
#include "engine/core/Random.h"

namespace qv {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, so range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(World::current().random());
}

float Random::range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(World::current().random());
}

}  // namespace qv
