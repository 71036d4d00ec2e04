/*
 * Checks rewards that become available after a number of hours, and the prize cards behind them. A
 * start stamp in the store is compared with a wall clock the tests shift by hand, so hours pass
 * without waiting. A controller reads that difference to show a countdown or to offer the gift,
 * and claiming a prize clears the gift and begins a new period. Stamps and flags have to be stored
 * before the scene is opened.
 */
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
  // 3725 s split into 1 hour, 2 minutes and 5 seconds. Hours do not wrap into days: 360000 s show
  // as 100, so the field can grow past two digits.
  const std::pair<int, const char*> cases[] = {
      {0, "00:00:00"}, {1, "00:00:01"}, {59, "00:00:59"}, {3725, "01:02:05"}, {86399, "23:59:59"}, {360000, "100:00:00"}};
  for (auto [seconds, shown] : cases) EXPECT_EQ(RewardClock::Label(seconds), shown) << seconds;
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
    harness.scenes().registerScene("Gift", [](World& world) {
      GameObject& c = scenes::canvas(world, "Canvas");
      // The component is not used by the builder, but the tests reach it through its static
      // instance, so it has to exist in this scene.
      auto& rewards = world.create("Rewards").addComponent<AddCoinsAsReward>();
      (void)rewards;
      GameObject& holder = world.create("Gift", &c);
      auto& gift = holder.addComponent<Claimed_Controller1>();
      // The ID picks the store keys, so it must match the 2 in startedAgo(2, ...) and in Start2.
      gift.ID = 2;
      gift.TotalTimeInHours = 6;
      gift.SpinnerBtn = &scenes::button(world, holder, {.name = "Button"}).gameObject();
      gift.WarningIcon = &world.create("Warning", &holder);
      gift.Timer = &world.create("Timer", &holder);
      gift.timerText = &scenes::label(world, *gift.Timer.get(), {.name = "Count"});
      GameObject& panel = world.create("Prizes", &c);
      auto& prizes = panel.addComponent<WinPrizes>();
      // With shuffling off the amounts stay on their cards: index 1 holds 100, and index 2 holds
      // the text that is not a number.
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
    harness.loadScene("Gift");
  }
  bool usable(const char* path) { return harness.find(path, true)->getComponent<ui::Button>()->interactable(); }
  std::string count() { return harness.find("Canvas/Gift/Timer/Count", true)->getComponent<ui::Text>()->text; }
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
