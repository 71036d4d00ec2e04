// Counts every heap allocation through a replaced global allocator and shows that the monetization
// runtime's tick loop allocates nothing per frame: idle, with delayed actions still waiting, and
// with a banner on screen while both ad SDKs are idle.
#include "engine/resource/FileLocations.h"
#include "engine/resource/Resources.h"
#include "monetization/ads/AdsManager.h"
#include "sdk/adsim/AdProfile.h"
#include "sdk/adsim/AdViews.h"
#include "support/AdsTestHarness.h"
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

TEST(MonetizationTickAlloc, ASteadyFrameWithABannerAndIdleAdSdksAllocatesNothing) {
  qv::test::AdsTestHarness ads;
  for (const char* network : {"max", "admob"}) {
    auto profile = qv::sdk::AdProfiles::get(network);
    profile.refreshSeconds = 1e6;  // idle: no refresh while counting
    qv::sdk::AdProfiles::set(network, profile);
  }
  ads.Start();
  qv::AdsManager::ShowBanner();
  ads.Step(2);  // the banner loads and shows; every full-screen unit has loaded
  ASSERT_TRUE(qv::sdk::AdViews::anyOnScreen(false));
  qv::World& world = ads.h().world();
  for (int i = 0; i < 10; ++i) world.tick(1.f / 60);

  const long before = g_allocations.load();
  for (int i = 0; i < 300; ++i) world.tick(1.f / 60);
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_TRUE(qv::sdk::AdViews::anyOnScreen(false));
}

}  // namespace
