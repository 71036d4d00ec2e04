/*
 * Checks the static preference calls, which forward to whichever settings store is currently set
 * and fall back to defaults when there is none. The store pointer is shared by the whole process,
 * so each test sets it before relying on it and leaves it null at the end.
 */
#include "engine/store/Prefs.h"

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using qv::Log;
using qv::Prefs;
using qv::SettingsStore;

int missingStoreLines() {
  int n = 0;
  // Each matching line adds one, since the comparison converts to 0 or 1.
  for (const std::string& line : Log::history()) n += line.find("with no settings store in use") != std::string::npos;
  return n;
}

TEST(Prefs, ForwardsToTheStoreInUse) {
  qv::test::TempDir dir("prefs-forward");
  std::string path = dir.file("settings.db");
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    Prefs::use(&store);
    EXPECT_EQ(Prefs::store(), &store);
    Prefs::setInt("music", 1);
    Prefs::setFloat("volume", 0.5f);
    Prefs::setString("name", "Belle");
    Prefs::setInt("gone", 1);
    Prefs::deleteKey("gone");
    EXPECT_EQ(store.getInt("music"), 1);
    EXPECT_EQ(Prefs::getFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::getString("name"), "Belle");
    // The key holds a string, so the integer getter ignores it and returns the default 4.
    EXPECT_EQ(Prefs::getInt("name", 4), 4);
    EXPECT_TRUE(Prefs::hasKey("music"));
    EXPECT_FALSE(Prefs::hasKey("gone"));
    EXPECT_TRUE(Prefs::save());
    EXPECT_FALSE(store.hasPendingChanges());
  }
  // The destroyed store unset itself.
  EXPECT_EQ(Prefs::store(), nullptr);

  SettingsStore store;
  ASSERT_TRUE(store.open(path));
  Prefs::use(&store);
  EXPECT_EQ(Prefs::getString("name"), "Belle");
  Prefs::deleteAll();
  EXPECT_EQ(store.size(), 0u);
  // Unset by hand while the store is still alive.
  Prefs::use(nullptr);
}

TEST(Prefs, WithoutAStoreGivesDefaultsAndLogsOnce) {
  Prefs::use(nullptr);
  Log::clearHistory();
  Prefs::setInt("a", 1);
  Prefs::setFloat("b", 1.f);
  Prefs::setString("c", "x");
  Prefs::deleteKey("a");
  Prefs::deleteAll();
  EXPECT_EQ(Prefs::getInt("a", 3), 3);
  EXPECT_EQ(Prefs::getFloat("b", 2.f), 2.f);
  EXPECT_EQ(Prefs::getString("c", "d"), "d");
  EXPECT_FALSE(Prefs::hasKey("a"));
  EXPECT_FALSE(Prefs::save());
  // Ten calls were made without a store, and only the first, setInt, produced a line.
  EXPECT_EQ(missingStoreLines(), 1);
  EXPECT_TRUE(Log::contains("[Store] Prefs::setInt"));

  // A store set and unset again re-arms the line.
  SettingsStore store;
  Prefs::use(&store);
  Prefs::use(nullptr);
  Prefs::getInt("a");
  EXPECT_EQ(missingStoreLines(), 2);
}

}  // namespace
