/*
 * Drives StoreAutoFlush with hand-made ticks and checks that a changed setting is written after
 * the one-second interval or on the first tick while paused, and that idle time adds no flush.
 */
#include "engine/store/StoreAutoFlush.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/store/SettingsStore.h"
#include "support/TempDir.h"

TEST(StoreAutoFlush, FlushesPeriodicallyAndWhenPaused) {
  qv::test::TempDir dir("autoflush");
  qv::SettingsStore store;
  store.open(dir.file("s.db"));
  qv::World world;
  world.makeCurrent();
  auto& flush = static_cast<qv::StoreAutoFlush&>(world.adoptSystem(std::make_unique<qv::StoreAutoFlush>(store, 1.f)));
  store.setInt("coins", 5);
  for (int i = 0; i < 5; ++i) world.tick(0.1f);
  EXPECT_TRUE(store.hasPendingChanges()) << "not before the interval";
  // Total ticked time goes from 0.5 s to about 1.1 s, so float rounding cannot leave it just short
  // of the interval.
  for (int i = 0; i < 6; ++i) world.tick(0.1f);
  EXPECT_FALSE(store.hasPendingChanges());
  EXPECT_EQ(flush.flushCount(), 1);
  store.setInt("coins", 6);
  qv::Application::setPaused(true);
  world.tick(0.01f);
  EXPECT_FALSE(store.hasPendingChanges()) << "a pause flushes at once";
  qv::Application::setPaused(false);
  for (int i = 0; i < 30; ++i) world.tick(0.1f);
  EXPECT_EQ(flush.flushCount(), 2) << "nothing changed: nothing written";
  qv::Application::reset();
}
