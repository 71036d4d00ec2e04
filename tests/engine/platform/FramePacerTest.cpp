// The frame pacer on a stepped clock: frames at most at the refresh rate, no catch-up burst after
// a stall, and the measured rate and times.
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using qv::platform::FramePacer;

// Runs `frames` frames of `work` seconds each, idling as told; returns the clock at the end.
double run(FramePacer& pacer, double now, int frames, double work) {
  for (int i = 0; i < frames; ++i) {
    now += pacer.idleTime(now);
    pacer.frameStarted(now);
    now += work;
    pacer.frameFinished(now);
  }
  return now;
}

TEST(FramePacer, CapsTheLoopAtTheRefreshRateAndMeasuresIt) {
  struct Case {
    double hz, expectedHz;
  };
  for (const Case c : {Case{60, 60}, Case{144, 144}, Case{0, 60}, Case{-1, 60}}) {
    FramePacer pacer(c.hz);
    const double end = run(pacer, 100.0, 121 * static_cast<int>(c.expectedHz) / 60, 0.002);
    EXPECT_NEAR(pacer.framesPerSecond(), c.expectedHz, 0.5) << c.hz << " Hz";
    EXPECT_NEAR(pacer.frameMilliseconds(), 1000 / c.expectedHz, 0.1) << c.hz << " Hz";
    EXPECT_NEAR(pacer.busyMilliseconds(), 2.0, 1e-6) << c.hz << " Hz";
    EXPECT_NEAR(end - 100.0, 2.0, 2.0 / c.expectedHz) << "two seconds of frames, not as fast as possible";
  }
}

TEST(FramePacer, ASlowFrameMovesTheScheduleOnWithoutABurst) {
  FramePacer pacer(60);
  double now = run(pacer, 0, 10, 0.001);
  // A frame of 100 ms: the next one may start at once, the ones after it a period apart again.
  pacer.frameStarted(now);
  now += 0.1;
  pacer.frameFinished(now);
  EXPECT_EQ(pacer.idleTime(now), 0);
  pacer.frameStarted(now);
  pacer.frameFinished(now);
  EXPECT_NEAR(pacer.idleTime(now), pacer.period(), 1e-9);
  // Work longer than a period never idles.
  const double late = run(pacer, now, 30, 0.05);
  EXPECT_NEAR(late - now, 30 * 0.05 + pacer.period(), 1e-6);
  EXPECT_NEAR(pacer.framesPerSecond(), 20, 0.5);
}

TEST(FramePacer, NothingIsMeasuredBeforeHalfASecond) {
  FramePacer pacer(60);
  EXPECT_EQ(pacer.idleTime(5), 0) << "the first frame is due at once";
  run(pacer, 0, 20, 0.001);
  EXPECT_EQ(pacer.framesPerSecond(), 0);
  EXPECT_EQ(pacer.frameMilliseconds(), 0);
}

TEST(FramePacer, CountsDrawnAndSkippedFramesAndShowsThemAsOfTheLastMeasurement) {
  FramePacer pacer(60);
  double now = 0;
  // Every third frame drawn, for a second and a bit.
  for (int i = 0; i < 65; ++i) {
    now += pacer.idleTime(now);
    pacer.frameStarted(now);
    pacer.frameFinished(now + 0.001, i % 3 == 0);
  }
  EXPECT_EQ(pacer.framesDrawn(), 22u);
  EXPECT_EQ(pacer.framesSkipped(), 43u);
  // As of the measurement near 1 s: about 60 frames, a third of them drawn; the numbers stay
  // until the next measurement.
  const uint64_t drawn = pacer.measuredDrawn(), skipped = pacer.measuredSkipped();
  EXPECT_GE(drawn + skipped, 59u);
  EXPECT_LE(drawn + skipped, 62u);
  EXPECT_NEAR(static_cast<double>(drawn), (drawn + skipped) / 3.0, 1.0);
  pacer.frameStarted(now + pacer.idleTime(now));
  pacer.frameFinished(now + 0.02, true);
  EXPECT_EQ(pacer.measuredDrawn(), drawn);
  EXPECT_EQ(pacer.framesDrawn(), 23u);
}

}  // namespace
