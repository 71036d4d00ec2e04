#include <climits>
#include <limits>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/rewards/AddCoinsAsReward.h"
#include "game/rewards/Claimed_Controller.h"
#include "game/rewards/Claimed_Controller1.h"
#include "game/rewards/RewardClock.h"
#include "game/rewards/WinPrizes.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

TEST(RewardClockLabel, HoursMinutesAndSecondsOfAtLeastTwoDigits) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00:00"}, {1, "00:00:01"}, {59, "00:00:59"}, {3725, "01:02:05"}, {86399, "23:59:59"}, {360000, "100:00:00"},
      {-1, "00:00:00"}, {INT_MIN, "00:00:00"}, {INT_MAX, "596523:14:07"}};
  for (auto [seconds, shown] : cases) EXPECT_EQ(RewardClock::Label(seconds), shown) << seconds;
}

TEST(RewardClockPeriod, WholeSecondsOfTheHoursWithinTheRangeOfAnInt) {
  const std::pair<float, int> cases[] = {{24, 86400},
                                         {6, 21600},
                                         {0.001f, 3},
                                         {0, 0},
                                         {-2, 0},
                                         {std::numeric_limits<float>::quiet_NaN(), 0},
                                         {std::numeric_limits<float>::infinity(), INT_MAX},
                                         {-std::numeric_limits<float>::infinity(), 0},
                                         {1e9f, INT_MAX}};
  for (auto [hours, seconds] : cases) EXPECT_EQ(RewardClock::PeriodSeconds(hours), seconds) << hours;
}

// A wall clock that moves only when told; the store's start stamps are written from it.
class TimedRewards : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clearHistory();
    DateTime::shiftClock(0);
  }
  // The shift is static, so without this reset later tests would run on a moved clock.
  void TearDown() override { DateTime::resetClockShift(); }
  // Stores a start `secondsAgo` before now for controller id.
  void startedAgo(int id, int64_t secondsAgo) {
    // Shifts add up, so moving back and then forward by the same amount leaves the clock where it
    // was, with only the stamp in the past.
    DateTime::shiftClock(-secondsAgo);
    harness.store().setString(RewardClock::KeyOf(id), std::to_string(DateTime::nowLocalBinary()));
    DateTime::shiftClock(secondsAgo);
  }

  Harness harness;
};

TEST_F(TimedRewards, ThePeriodCountsFromTheStoredStart) {
  startedAgo(1, 3600);
  EXPECT_EQ(RewardClock::RemainingSeconds(1, 24), 23 * 3600);
  DateTime::shiftClock(23 * 3600 - 2);
  EXPECT_EQ(RewardClock::RemainingSeconds(1, 24), 2);
  DateTime::shiftClock(10);
  // The result is not clamped at zero. Ten seconds beyond the last 2 give -8, so a caller must
  // treat zero and less as expired.
  EXPECT_EQ(RewardClock::RemainingSeconds(1, 24), -8);
  EXPECT_FALSE(Log::contains("holds no start time"));
}

TEST_F(TimedRewards, AMissingOrBrokenStartBeginsANewPeriodWithOneLine) {
  // The unusable stamps include one with trailing letters and one too large for 64 bits.
  for (const char* stored : {"", "yesterday", "12ab", "99999999999999999999999"}) {
    Log::clearHistory();
    if (*stored) harness.store().setString("String7", stored);
    EXPECT_EQ(RewardClock::RemainingSeconds(7, 6), 6 * 3600) << stored;
    EXPECT_TRUE(Log::contains("\"String7\" holds no start time")) << stored;
    // The new start is stored: the next reading counts from it without a word.
    Log::clearHistory();
    DateTime::shiftClock(5);
    // Five seconds into the new period 21600 - 5 = 21595 remain, which shows that the replacement
    // stamp was written by the first reading.
    EXPECT_EQ(RewardClock::RemainingSeconds(7, 6), 6 * 3600 - 5) << stored;
    EXPECT_FALSE(Log::contains("holds no start time")) << stored;
    harness.store().setString("String7", "");
  }
}

// The prize gift's countdown and the prize cards, in one scene.
class PrizeGift : public TimedRewards {
 protected:
  void open() {
    if (!registered_) registerGift();
    harness.loadScene("Gift");
  }
  void registerGift() {
    registered_ = true;
    harness.scenes().registerScene("Gift", [](World& world) {
      GameObject& c = scenes::canvas(world, "Canvas");
      auto& rewards = world.create("Rewards").addComponent<AddCoinsAsReward>();
      (void)rewards;
      GameObject& holder = world.create("Gift", &c);
      auto& gift = holder.addComponent<Claimed_Controller1>();
      gift.ID = 2;
      gift.TotalTimeInHours = 6;
      gift.SpinnerBtn = &scenes::button(world, holder, {.name = "Button"}).gameObject();
      gift.WarningIcon = &world.create("Warning", &holder);
      gift.Timer = &world.create("Timer", &holder);
      gift.timerText = &scenes::label(world, *gift.Timer.get(), {.name = "Count"});
      GameObject& panel = world.create("Prizes", &c);
      auto& prizes = panel.addComponent<WinPrizes>();
      prizes.shuffleAmounts = false;
      for (const char* amount : {"50", "100", "oops"}) {
        ui::Button& card = scenes::button(world, panel, {.name = std::string("Card") + amount});
        world.create("Glow", &card.gameObject());
        scenes::label(world, card.gameObject(), {.name = "Amount", .text = amount});
        prizes.GlowArray.push_back(&card);
      }
      ui::Button& video = scenes::button(world, panel, {.name = "Video"});
      scenes::box(world, video.gameObject(), {.name = "Icon"});
      prizes.watchvidoebtn = &video;
    });
  }
  bool usable(const char* path) { return harness.find(path, true)->getComponent<ui::Button>()->interactable(); }
  std::string count() { return harness.find("Canvas/Gift/Timer/Count", true)->getComponent<ui::Text>()->text; }

 private:
  bool registered_ = false;
};

TEST_F(PrizeGift, TheLastSecondOfThePeriodThenTheGiftIsReady) {
  harness.store().setInt("TimeStart", 1);
  startedAgo(2, 6 * 3600 - 2);
  open();
  harness.stepFrames(3);
  // Two seconds remain by the stamp, but the label is one second behind that figure. The gift is
  // therefore ready after one more second, when the stamp still leaves 1.
  EXPECT_EQ(count(), "00:00:01");
  EXPECT_FALSE(usable("Canvas/Gift/Button"));
  EXPECT_EQ(harness.store().getInt("GiftBoxReward", 0), 0);
  DateTime::shiftClock(1);
  harness.stepFrames(2);
  EXPECT_EQ(harness.store().getInt("GiftBoxReward", 0), 1);
  EXPECT_TRUE(usable("Canvas/Gift/Button"));
  EXPECT_TRUE(harness.find("Canvas/Gift/Warning", true)->activeSelf());
  EXPECT_FALSE(harness.find("Canvas/Gift/Timer", true)->activeSelf());
  EXPECT_TRUE(Log::contains("remaining time <= 0"));
}

// Whatever the stored start and the device's clock, the countdown is a number of seconds within
// the period: a start however long ago makes the gift ready, a start later than now (the clock
// set back) shows the full period, and the label never goes below zero.
TEST_F(PrizeGift, AnyStoredStartGivesACountdownWithinThePeriod) {
  constexpr int64_t kSecond = DateTime::kTicksPerSecond;
  constexpr int64_t k2026 = DateTime::kTicksAtUnixEpoch + int64_t(1798084800) * kSecond;  // 2026-12-24 04:00 UTC
  constexpr int64_t k2040 = DateTime::kTicksAtUnixEpoch + int64_t(2208988800) * kSecond;  // 2040-01-01 00:00 UTC
  constexpr int kPeriod = 6 * 3600;
  const auto local = [](int64_t utcTicks) { return std::to_string(DateTime::toLocalBinary(utcTicks)); };
  const struct {
    const char* name;
    int64_t clock;  // UTC ticks of the device's clock
    std::string stored;
    int remaining;
    const char* shown;  // the countdown's label; nullptr: the gift is ready
  } cases[] = {
      {"a start in year 1", k2026, local(0), -kPeriod, nullptr},
      {"year 1 without a kind", k2026, "0", -kPeriod, nullptr},
      {"a tick before year 1", k2026, "-1", -kPeriod, nullptr},
      {"the lowest 64-bit value", k2026, std::to_string(INT64_MIN), -kPeriod, nullptr},
      {"a start at the end of year 9999", k2026, local(DateTime::kMaxTicks), kPeriod, "05:59:59"},
      {"the highest 64-bit value", k2026, std::to_string(INT64_MAX), kPeriod, "05:59:59"},
      {"a 1970 clock and a start in 2040", DateTime::kTicksAtUnixEpoch, local(k2040), kPeriod, "05:59:59"},
      {"a 1970 clock and a start in year 1", DateTime::kTicksAtUnixEpoch, local(0), -kPeriod, nullptr},
      {"a clock in year 1 and a start in year 9999", 0, local(DateTime::kMaxTicks), kPeriod, "05:59:59"},
      {"a clock in year 9999 and a start in year 1", DateTime::kMaxTicks, local(0), -kPeriod, nullptr},
      {"a start just now", k2026, local(k2026), kPeriod, "05:59:59"},
      {"a start an hour later than now", k2026, local(k2026 + 3600 * kSecond), kPeriod, "05:59:59"},
      {"a start exactly one period ago", k2026, local(k2026 - kPeriod * kSecond), 0, nullptr},
      {"a start a day ago", k2026, local(k2026 - 86400 * kSecond), -kPeriod, nullptr},
      {"text that is no time stamp", k2026, "12:00 yesterday", kPeriod, "05:59:59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DateTime::setClock(c.clock);
    harness.store().setInt("TimeStart", 1);
    harness.store().setInt("GiftBoxReward", 0);
    harness.store().setString(RewardClock::KeyOf(2), c.stored);
    open();
    harness.stepFrames(3);
    EXPECT_EQ(RewardClock::RemainingSeconds(2, 6), c.remaining);
    EXPECT_EQ(harness.store().getInt("GiftBoxReward", 0), c.shown ? 0 : 1);
    EXPECT_EQ(usable("Canvas/Gift/Button"), !c.shown);
    if (c.shown) {
      EXPECT_EQ(count(), c.shown);
    }
  }
}

TEST_F(PrizeGift, OneCardIsPickedAndPaysOnlyAfterTheVideoThenThePeriodStartsAgain) {
  harness.store().setInt("GiftBoxReward", 1);
  harness.store().setInt("TimeStart", 1);
  harness.store().setInt("Start2", 1);
  // Seven hours exceed the period of six, so the gift is already due when the scene opens.
  startedAgo(2, 7 * 3600);
  open();
  harness.stepFrames(2);
  EXPECT_FALSE(usable("Canvas/Prizes/Video"));
  // Picking a card only marks it, locks the cards and frees the video button. The coins come from
  // AddPrizesReward below, so the balance must still be 0 in between.
  harness.find("Canvas/Prizes")->getComponent<WinPrizes>()->PrizeGet(1);
  EXPECT_FALSE(usable("Canvas/Prizes/Card50"));
  EXPECT_FALSE(usable("Canvas/Prizes/Card100"));
  EXPECT_TRUE(usable("Canvas/Prizes/Video"));
  EXPECT_TRUE(harness.find("Canvas/Prizes/Card100/Glow", true)->activeSelf());
  EXPECT_FALSE(harness.find("Canvas/Prizes/Card50/Glow", true)->activeSelf());
  EXPECT_EQ(harness.store().getInt("TotalCoins", 0), 0);

  AddCoinsAsReward::instance->AddPrizesReward();
  EXPECT_EQ(harness.store().getInt("TotalCoins", 0), 100);
  for (const char* key : {"GiftBoxReward", "Start2"}) EXPECT_EQ(harness.store().getInt(key, 0), 0) << key;
  EXPECT_EQ(harness.store().getInt("TimeStart", 0), 1);
  EXPECT_FALSE(usable("Canvas/Gift/Button"));
  harness.stepFrames(2);
  // A fresh period of six hours shows as 05:59:59 because the label runs one second behind the
  // stamp.
  EXPECT_EQ(count(), "05:59:59");
}

TEST_F(PrizeGift, ACardWithoutANumberGrantsNothing) {
  open();
  harness.stepFrames(2);
  harness.find("Canvas/Prizes")->getComponent<WinPrizes>()->PrizeGet(2);
  EXPECT_TRUE(Log::contains("card 2 holds no amount; it grants nothing"));
  // The payout must cope with a picked card without an amount and leave the balance alone.
  AddCoinsAsReward::instance->AddPrizesReward();
  EXPECT_EQ(harness.store().getInt("TotalCoins", 0), 0);
}

}  // namespace
