/*
 * Checks the prize wheel: how a final angle maps to a sector, how a draw picks one, and when coins
 * leave and enter the store. The fixture builds a small scene in the harness and loads it again
 * for each open. The tests then drive the controller through its static instance, step simulated
 * time past the spin, and read the stored balance, the log and the popup.
 */
#include <optional>

#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/rewards/GameController.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

TEST(WheelAngles, TheSectorUnderThePointerComesFromTheFinalAngle) {
  // Sector k lies at -90 - 45k degrees, so -225 gives 3. Both 0 and -360 give 6, and sector 7 is
  // reached at -45, not at -405. A small offset such as -90.4 still counts, while -100 is too far
  // from a sector.
  const std::pair<float, std::optional<int>> cases[] = {
      {-90.f, 0}, {-135.f, 1}, {-180.f, 2}, {-225.f, 3}, {-270.f, 4}, {-315.f, 5}, {-360.f, 6}, {0.f, 6},
      {-0.f, 6},  {-45.f, 7},  {-90.4f, 0}, {-100.f, std::nullopt}, {90.f, std::nullopt}, {-405.f, std::nullopt},
  };
  for (auto [angle, sector] : cases) EXPECT_EQ(GameController::SectorForAngle(angle), sector) << angle;
}

// A wheel with a spin button, on a store holding `coins`, with the sectors' chances.
class Wheel : public ::testing::Test {
 protected:
  void open(int coins, int cost = 0) {
    harness.store().setInt("TotalCoins", coins);
    cost_ = cost;
    // The builder is registered once but runs at each load. It reads cost_ through this, so a
    // second open in one test gets its new cost.
    if (!registered_) harness.scenes().registerScene("Wheel", [this](World& world) {
      GameObject& c = scenes::canvas(world, "Canvas");
      auto& wheel = world.create("Controller").addComponent<GameController>();
      const int chances[] = {10, 20, 30, 40, 50, 60, 100, 100};
      for (int i = 0; i < 8; ++i) {
        PieceFeatures piece;
        piece.rewardAmount = 50 * (i + 1);
        piece.rewardChance = chances[i];
        wheel.PiecesOfWheel.push_back(piece);
      }
      wheel.turnCost = cost_;
      wheel.turnButton = &scenes::button(world, c, {.name = "Spin"});
      wheel.wheelParent = &world.create("WheelFace", &c);
      wheel.popupPanel = &world.create("Popup", &c);
      wheel.popupPanel->setActive(false);
    });
    registered_ = true;
    harness.loadScene("Wheel");
    harness.stepFrames(2);
  }
  GameController& wheel() const { return *GameController::ins; }
  bool spinUsable() const { return wheel().turnButton->interactable(); }

  Harness harness;
  int cost_ = 0;
  bool registered_ = false;
};

TEST_F(Wheel, TheControlledDrawTakesTheFirstSectorAtOrAboveTheDraw) {
  open(0);
  // Sectors are tried in order: 61 passes over the chance of 60 and stops at index 6. Index 7 has
  // the same chance of 100, so this draw does not get that far.
  const std::pair<int, int> cases[] = {{0, 0}, {10, 0}, {11, 1}, {25, 2}, {60, 5}, {61, 6}, {99, 6}};
  for (auto [draw, sector] : cases) EXPECT_EQ(wheel().GetRewardIndex(draw), sector) << draw;
  // No sector reaches the draw: the previous draw's sector again.
  for (PieceFeatures& p : wheel().PiecesOfWheel) p.rewardChance = 0;
  // With all chances at zero, a draw of 0 still matches sector 0 and makes it the previous result
  // that the next draw falls back on.
  wheel().GetRewardIndex(0);
  EXPECT_EQ(wheel().GetRewardIndex(50), 0);
}

TEST_F(Wheel, ASpinThatCostsMoreThanTheBalanceIsRefused) {
  Log::clearHistory();
  open(30, 50);
  wheel().TurnWheel();
  EXPECT_FALSE(wheel().isStarted);
  EXPECT_TRUE(spinUsable());
  EXPECT_EQ(harness.store().getInt("TotalCoins", 0), 30);
  EXPECT_TRUE(Log::contains("the turn is refused"));
  // Affordable: the cost is stored at once, while the counter still counts down.
  open(80, 50);
  wheel().TurnWheel();
  EXPECT_TRUE(wheel().isStarted);
  EXPECT_EQ(harness.store().getInt("TotalCoins", 0), 30);
}

TEST_F(Wheel, APrizeIsStoredTheMomentItIsClaimedAndADoubledOneOnlyOnce) {
  open(10);
  wheel().rewardIndex = 0;  // 50 coins
  wheel().DoubleReward();
  EXPECT_EQ(harness.store().getInt("TotalCoins", 0), 110);
  // Doubling paid 2 x 50 on top of 10. This claim adds the plain 50, so the doubling does not
  // carry over.
  wheel().ClaimReward();
  EXPECT_EQ(harness.store().getInt("TotalCoins", 0), 160);
}

TEST_F(Wheel, AnAngleWithoutASectorEndsTheSpinAndGivesTheButtonBack) {
  Log::clearHistory();
  open(0);
  // All sectors get the same unusable angle, so the outcome does not depend on which one is drawn.
  for (float& a : wheel().sectorsAngles) a = -100;
  wheel().TurnWheel();
  EXPECT_FALSE(spinUsable());
  harness.stepSeconds(5.2f);
  EXPECT_FALSE(wheel().isStarted);
  EXPECT_TRUE(Log::contains("There is no reward for this angle, please check angles"));
  EXPECT_TRUE(spinUsable());
  EXPECT_FALSE(harness.find("Canvas/Popup", true)->activeSelf());
}

TEST_F(Wheel, ATurnEndsOnTheDrawnSectorAndShowsItsPrize) {
  open(0);
  wheel().TurnWheel();
  harness.stepSeconds(5.3f);
  const std::optional<int> sector = GameController::SectorForAngle(wheel().startAngle);
  ASSERT_TRUE(sector);
  EXPECT_EQ(*sector, wheel().selectedRewardIndex);
  EXPECT_EQ(wheel().rewardIndex, *sector);
  EXPECT_TRUE(harness.find("Canvas/Popup", true)->activeSelf());
}

}  // namespace
