/*
 * Checks that a stepped clock returns its fixed step unless time was added by hand, and that a
 * world takes its tick length from the clock it is given.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(Clock, SteppedClockGivesItsStepUnlessAdvanced) {
  qv::SteppedClock clock(0.5);
  EXPECT_DOUBLE_EQ(clock.elapsed(), 0.5);
  clock.advance(0.1);
  clock.advance(0.2);
  // Reading consumes the advanced time, so the next read is back at the step.
  EXPECT_NEAR(clock.elapsed(), 0.3, 1e-12);
  EXPECT_DOUBLE_EQ(clock.elapsed(), 0.5);
}

TEST(Clock, WorldTicksByItsClock) {
  qv::World world;
  qv::SteppedClock clock(0.25);
  world.setClock(&clock);
  world.tick();
  world.tick();
  EXPECT_NEAR(world.time().unscaledTime, 0.5, 1e-9);
  world.setTimeScale(2);
  world.tick();
  // Two ticks of 0.25 s, then one doubled to 0.5.
  EXPECT_NEAR(world.time().time, 1.0, 1e-9);
  EXPECT_EQ(world.time().frameCount, 3u);
  world.setClock(nullptr);  // back to the world's own 1/60 s stepped clock
  world.tick();
  EXPECT_NEAR(world.time().unscaledDeltaTime, 1 / 60.0, 1e-6);
}
