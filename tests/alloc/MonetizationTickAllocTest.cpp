// Counts every heap allocation through a replaced global allocator and shows that the monetization
// runtime's tick loop allocates nothing per frame: idle, and with delayed actions still waiting.
#include "engine/resource/FileLocations.h"
#include "engine/resource/Resources.h"
#include "engine/core/World.h"
#include "monetization/core/MonetizationRunner.h"
#include "monetization/delayed/DelayedActionManager.h"
#include "monetization/dispatcher/ThreadDispatcher.h"
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "alloc/CountingAllocator.h"

namespace {

TEST(MonetizationTickAlloc, TheTickLoopAllocatesNothingPerFrame) {
  qv::Resources::setDataRoots({qv::FileLocations::current().data().string()});
  qv::World world;
  world.makeCurrent();
  auto& runner = world.create("MonetizationObject").addComponent<qv::MonetizationRunner>();
  int fired = 0;
  qv::DelayedActionManager::Add([&] { ++fired; }, 0.05f, true);
  qv::DelayedActionManager::Add([&] { ++fired; }, 1000.f, true);   // still waiting when counting
  qv::DelayedActionManager::Add([&] { ++fired; }, 1000.f, false);
  qv::ThreadDispatcher::Enqueue([&] { ++fired; });
  for (int i = 0; i < 10; ++i) world.tick(1.f / 60);  // start, first ticks, the due actions
  ASSERT_EQ(runner.TickablesCount(), 2);
  ASSERT_EQ(fired, 2);

  const long before = g_allocations.load();
  for (int i = 0; i < 300; ++i) world.tick(1.f / 60);
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_EQ(fired, 2);
  qv::DelayedActionManager::actionService().Clear();
  qv::Resources::reset();
}

}  // namespace
