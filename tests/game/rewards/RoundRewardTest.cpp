/*
 * Checks what a round pays in experience, levels and coins, then the reward buttons and the burst
 * of flying coins. The first tests call the static reward functions directly and compare the
 * stored keys before and after. The later ones load small scenes, trigger a reward through its
 * component and step time to see labels, buttons and coins follow. The store carries the state
 * between the parts, so its keys must be set before the call under test.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/store/Prefs.h"
#include "game/effects/ScaleObject.h"
#include "game/rewards/AddCoinsAsReward.h"
#include "game/rewards/CoinUpdate.h"
#include "game/rewards/CoinsGenerator.h"
#include "game/rewards/MoveCoins.h"
#include "game/rewards/RoundReward.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class Rewards : public ::testing::Test {
 protected:
  // The log history is static and outlives a test, so lines left by an earlier one could satisfy a
  // check here.
  void SetUp() override { Log::clearHistory(); }
  // A missing key reads as 0, so a check for 0 also holds when the key was not written at all.
  int key(const char* name) { return harness.store().getInt(name, 0); }
  void set(const char* name, int value) { harness.store().setInt(name, value); }

  Harness harness;
};

TEST_F(Rewards, OneAwardRaisesTheLevelAtMostOnce) {
  struct Case {
    int level, points, award;
    int level2, points2;
    bool up;
  };
  // A level takes 100 points and the rest is kept: 50 + 75 = 125 leaves 25. Exactly 100 already
  // raises it, as 25 + 75 leaves 0. With 99 + 110 = 209 only one level is taken, so 109 points
  // remain, more than a full level.
  const Case cases[] = {
      {0, 0, 110, 1, 10, true}, {2, 50, 75, 3, 25, true},  {5, 99, 99, 6, 98, true},
      {3, 99, 110, 4, 109, true}, {4, 20, 50, 4, 70, false}, {1, 25, 75, 2, 0, true},
  };
  for (const Case& c : cases) {
    set("XplevelNo", c.level);
    set("XpAmount", c.points);
    EXPECT_EQ(RoundReward::AddExperience(c.award), c.up) << c.level << "/" << c.points;
    EXPECT_EQ(key("XplevelNo"), c.level2) << c.level << "/" << c.points;
    EXPECT_EQ(key("XpAmount"), c.points2) << c.level << "/" << c.points;
  }
}

TEST_F(Rewards, ExperienceDependsOnTheLevelBeforeTheAward) {
  EXPECT_EQ(RoundReward::ExperienceFor(0), 110);
  for (int level : {1, 2, 3}) EXPECT_EQ(RoundReward::ExperienceFor(level), 75);
  // From level 4 on the amount is drawn, so 200 draws over levels 4 to 8 check its bounds instead
  // of one value.
  for (int i = 0; i < 200; ++i) {
    const int xp = RoundReward::ExperienceFor(4 + i % 5);
    EXPECT_GE(xp, 50);
    EXPECT_LE(xp, 99);
  }
}

TEST_F(Rewards, TheRoundRewardIsMultipliedByTheLevelAfterTheAward) {
  // Level 2 with 50 points: the award of 75 raises it to 3, so 120 pays 360.
  set("XplevelNo", 2);
  set("XpAmount", 50);
  set("TotalCoins", 40);
  RoundFigures round{.Score1 = 120};
  RoundReward::Award(round, true);
  EXPECT_EQ(round.XPValue, 75);
  EXPECT_TRUE(round.LevelUp);
  EXPECT_EQ(round.Score1, 360);
  // The multiplied amount is what gets credited: 40 + 120 x 3 = 400. With true as the second
  // argument it is also recorded under EarnedCoinsMulti, and EarnedCoins stays untouched.
  EXPECT_EQ(key("TotalCoins"), 400);
  EXPECT_EQ(key("EarnedCoinsMulti"), 360);
  EXPECT_EQ(key("EarnedCoins"), 0);
}

TEST_F(Rewards, AFirstFreeSuccessDoublesAndCountsTheRound) {
  RoundFigures round{.Score1 = 120};
  RoundReward::FreeRoundSucceeded(round);
  EXPECT_EQ(round.Score1, 240);  // doubled, level 1 multiplies by 1
  // At level 0 the award is 110 points, which gives level 1 with 10 left over.
  EXPECT_EQ(key("XplevelNo"), 1);
  EXPECT_EQ(key("XpAmount"), 10);
  EXPECT_EQ(key("LevelPlayed"), 1);
  EXPECT_EQ(key("TotalCoins"), 240);
  EXPECT_EQ(key("EarnedCoins"), 240);
  EXPECT_TRUE(Log::contains("Score is240"));
}

TEST_F(Rewards, AFailedFreeRoundOnlyCountsTheEarnedCoins) {
  set("TotalCoins", 70);
  set("XpAmount", 30);
  RoundReward::FreeRoundFailed({.Score1 = 110});
  EXPECT_EQ(key("EarnedCoins"), 110);
  // Only EarnedCoins takes the 110. The balance, the experience and the round count keep the
  // values they had before.
  EXPECT_EQ(key("TotalCoins"), 70);
  EXPECT_EQ(key("XpAmount"), 30);
  EXPECT_EQ(key("XplevelNo"), 0);
  EXPECT_EQ(key("LevelPlayed"), 0);
}

// A scene with the reward operations, a doubling button over an amount, a spin lock and a balance.
class RewardOperations : public Rewards {
 protected:
  void SetUp() override {
    // The override hides the base version, so the log is cleared only because of this call.
    Rewards::SetUp();
    harness.scenes().registerScene("Rewards", [](World& world) {
      GameObject& c = scenes::canvas(world, "Canvas");
      auto& rewards = world.create("Rewards").addComponent<AddCoinsAsReward>();
      rewards.txt = &scenes::label(world, c, {.name = "Amount", .text = "150"});
      ui::Button& twice = scenes::button(world, c, {.name = "Double", .size = {200, 100}});
      twice.gameObject().addComponent<ScaleObject>();
      rewards.DoubleRewardbtn = &twice;
      ui::Button& spin = scenes::button(world, c, {.name = "Spin", .size = {200, 100}});
      // The button starts locked, with the lock as its child, so that the test can see the spin
      // move undo both.
      spin.setInteractable(false);
      rewards.SpinLockedbtn = &scenes::box(world, spin.gameObject(), {.name = "Lock"}).gameObject();
      ui::Text& balance = scenes::label(world, c, {.name = "Balance"});
      balance.gameObject().addComponent<CoinUpdate>().CoinsAre = &balance;
    });
    harness.loadScene("Rewards");
    harness.stepFrames(2);
  }
  // The instance belongs to the loaded scene, so this may be used only after SetUp has loaded it.
  AddCoinsAsReward& rewards() const { return *AddCoinsAsReward::instance; }
  std::string text(const char* path) const { return harness.find(path, true)->getComponent<ui::Text>()->text; }
};

TEST_F(RewardOperations, DoublingPaysTwiceTheShownAmountOnce) {
  set("TotalCoins", 5);
  rewards().DoubleREward();
  // The label shows 150, so 300 is paid on top of the 5 already stored. The label then shows the
  // paid amount, not the new balance.
  EXPECT_EQ(key("TotalCoins"), 305);
  EXPECT_EQ(text("Amount"), "300");
  auto* twice = harness.find("Double")->getComponent<ui::Button>();
  EXPECT_FALSE(twice->interactable());
  // The pulsing component is switched off together with the button. Otherwise it could go on
  // changing the scale that is compared below.
  EXPECT_FALSE(twice->gameObject().getComponent<ScaleObject>()->enabled());
  harness.stepSeconds(1);
  EXPECT_FLOAT_EQ(twice->transform().localScale().x, AddCoinsAsReward::kStoppedButtonScale);
  harness.stepFrames(1);
  EXPECT_EQ(text("Balance"), "305");
}

TEST_F(RewardOperations, AnAmountThatIsNotAWholeNumberGrantsNothing) {
  // The list covers text, trailing letters, a sign, a fraction and a number too large for a 32-bit
  // int. Each must leave both the balance and the label as they were.
  for (const char* shown : {"", "abc", "12x", "-40", "3.5", "99999999999"}) {
    Log::clearHistory();
    harness.find("Amount")->getComponent<ui::Text>()->text = shown;
    rewards().DoubleREward();
    EXPECT_EQ(key("TotalCoins"), 0) << shown;
    EXPECT_EQ(text("Amount"), shown);
    EXPECT_TRUE(Log::contains("is not a number; nothing granted")) << shown;
  }
}

TEST_F(RewardOperations, TheHundredCoinsAndTheSpinMove) {
  rewards().AddCoinsReward();
  rewards().AddCoinsReward();
  EXPECT_EQ(key("TotalCoins"), 200);
  rewards().AddSpinWheelMove();
  EXPECT_FALSE(harness.find("Spin/Lock", true)->activeSelf());
  EXPECT_TRUE(harness.find("Spin")->getComponent<ui::Button>()->interactable());
  EXPECT_TRUE(Log::contains("REward Given as Spin move"));
}

TEST_F(Rewards, ABurstMakesItsCoinsAndTheyFlyToTheTargetAndGo) {
  // The flag that lets coins move is static, so a burst from another test could leave it set.
  CoinsGenerator::reset();
  harness.scenes().registerScene("Burst", [](World& world) {
    GameObject& c = scenes::canvas(world, "Canvas");
    GameObject& bar = world.create("CoinBar", &c);
    bar.transform().setLocalPosition({300, 800, 0});
    GameObject& coin = scenes::box(world, c, {.name = "Coin", .size = {60, 60}}).gameObject();
    coin.addComponent<MoveCoins>().target = &bar;
    // This coin is the pattern for the burst and stays inactive itself. It lies outside Coins, so
    // the child counts below cover only generated ones.
    coin.setActive(false);
    auto& burst = world.create("CoinsGenerator", &c).addComponent<CoinsGenerator>();
    burst.coin = &coin;
    burst.parent = &world.create("Coins", &c);
    burst.totalNumOfCoins = 4;
    burst.startingPosition = {0, 0, 0};
  });
  harness.loadScene("Burst");
  harness.stepSeconds(0.3f);
  EXPECT_EQ(harness.find("Coins")->transform().childCount(), 2);
  // After 0.3 s two of the four coins exist and the flag is still down. It is up once all four are
  // there, so the coins start moving only after the burst is complete.
  EXPECT_FALSE(CoinsGenerator::IsDiamondsHavetoMove);
  harness.stepSeconds(0.4f);
  Transform& coins = harness.find("Coins")->transform();
  ASSERT_EQ(coins.childCount(), 4);
  EXPECT_TRUE(CoinsGenerator::IsDiamondsHavetoMove);
  const Vec3 first = coins.child(0)->localPosition();
  // Coins start scattered around the starting position: up to 50 to either side and 50 to 100
  // below it.
  EXPECT_GE(first.x, -50.f);
  EXPECT_LE(first.x, 50.f);
  EXPECT_GE(first.y, -100.f);
  EXPECT_LE(first.y, -50.f);
  EXPECT_FLOAT_EQ(coins.child(0)->localScale().x, 1.5f);
  harness.stepSeconds(0.9f);  // the first coin has flown for 0.7 s
  EXPECT_GT(coins.child(0)->localPosition().y, 400.f);
  harness.stepSeconds(1.f);
  // Coins that have arrived are removed from the parent, not merely hidden, so the count returns
  // to zero.
  EXPECT_EQ(harness.find("Coins")->transform().childCount(), 0);
}

}  // namespace
