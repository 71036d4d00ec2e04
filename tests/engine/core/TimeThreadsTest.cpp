// SDK callbacks on their own threads read the frame time while the main thread ticks.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/World.h"

TEST(TimeThreads, SnapshotIsReadableWhileTheWorldTicks) {
  qv::World world;
  std::atomic<bool> done{false};
  double last = 0;
  bool monotonic = true;
  std::thread reader([&] {
    while (!done.load()) {
      const auto snap = world.timeSnapshot();
      monotonic = monotonic && snap.unscaledTime >= last;
      last = snap.unscaledTime;
    }
  });
  for (int i = 0; i < 2000; ++i) world.tick(0.01f);
  done = true;
  reader.join();
  EXPECT_TRUE(monotonic);
  EXPECT_EQ(world.timeSnapshot().frameCount, 2000u);
  EXPECT_NEAR(world.timeSnapshot().unscaledTime, 20.0, 1e-3);
}
