#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "game/state/Ledger.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class LedgerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::use(&store);
    Log::clearHistory();
  }
  void TearDown() override { Prefs::use(nullptr); }
  int key(const char* name) const { return store.getInt(name, 0); }

  SettingsStore store;  // in memory: nothing is opened
};

TEST_F(LedgerTest, CreditsAndSpendingsStopAtTheIntsLimits) {
  struct Case {
    int stored, credit, spend;
    int afterCredit, afterSpend;
    bool spent;
  };
  const Case cases[] = {
      {40, 50, 90, 90, 0, true},
      {2147483600, 100, 0, INT_MAX, INT_MAX, true},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, true},
      {INT_MIN, 10, 5, INT_MIN + 10, INT_MIN + 10, false},  // a debt is never paid off by a spending
      {30, 0, 60, 30, 30, false},
  };
  for (const Case& c : cases) {
    store.setInt("TotalCoins", c.stored);
    EXPECT_EQ(Ledger::credit("TotalCoins", c.credit, "test credit"), c.afterCredit) << c.stored;
    EXPECT_EQ(key("TotalCoins"), c.afterCredit) << c.stored;
    EXPECT_EQ(Ledger::spend("TotalCoins", c.spend, "test spend"), c.spent) << c.stored;
    EXPECT_EQ(key("TotalCoins"), c.afterSpend) << c.stored;
  }
}

TEST_F(LedgerTest, EveryChangeIsOneLineNamingEachKeyBeforeAndAfter) {
  store.setInt("TotalCoins", 40);
  EXPECT_TRUE(Ledger::Change("buys FormalModeLock").take("TotalCoins", 30).set("FormalModeLock", 1).commit());
  EXPECT_EQ(key("TotalCoins"), 10);
  EXPECT_EQ(key("FormalModeLock"), 1);
  EXPECT_TRUE(Log::contains("[Ledger] buys FormalModeLock: TotalCoins 40 -> 10, FormalModeLock 0 -> 1"));

  store.setInt("TotalCoins", 90);
  EXPECT_EQ(Ledger::credit("TotalCoins", 50, "prize gift"), 140);
  EXPECT_TRUE(Log::contains("[Ledger] prize gift: TotalCoins 90 -> 140"));
  EXPECT_EQ(Ledger::count("LevelPlayed", "free round"), 1);
  EXPECT_TRUE(Log::contains("[Ledger] free round: LevelPlayed 0 -> 1"));
}

TEST_F(LedgerTest, ARefusedStepWritesNothingOfItsChange) {
  struct Case {
    const char* name;
    int take, amount;
    const char* line;
  };
  const Case cases[] = {
      {"uncovered", 80, 10, "[Ledger] event: refused, TotalCoins holds 70, below 80"},
      {"negative take", -5, 10, "[Ledger] event: refused, the amount -5 for TotalCoins is below zero"},
      {"negative add", 10, -10, "[Ledger] event: refused, the amount -10 for XpAmount is below zero"},
  };
  for (const Case& c : cases) {
    store.deleteAll();
    store.setInt("TotalCoins", 70);
    Log::clearHistory();
    Ledger::Change change("event");
    change.add("EarnedCoins", 5).take("TotalCoins", c.take).add("XpAmount", c.amount).set("EventLock", 1);
    EXPECT_FALSE(change.accepted()) << c.name;
    EXPECT_EQ(change.valueOf("EarnedCoins"), 0) << c.name;
    EXPECT_FALSE(change.commit()) << c.name;
    EXPECT_TRUE(Log::contains(c.line)) << c.name;
    EXPECT_EQ(key("TotalCoins"), 70) << c.name;
    for (const char* untouched : {"EarnedCoins", "XpAmount", "EventLock"}) {
      EXPECT_FALSE(store.hasKey(untouched)) << c.name << ": " << untouched;
    }
  }
}

TEST_F(LedgerTest, AChangeCommitsOnce) {
  Ledger::Change change("video channel");
  EXPECT_TRUE(change.add("TotalCoins", 500).set("YoutubeBtnClicked", 1).commit());
  EXPECT_FALSE(change.commit());
  EXPECT_EQ(key("TotalCoins"), 500);
  EXPECT_TRUE(Log::contains("[Ledger] video channel: this change was already committed"));
}

}  // namespace
