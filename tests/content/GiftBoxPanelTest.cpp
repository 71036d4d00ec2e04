#include <string>

#include "content/scenes/GiftBoxPanel.h"
#include "engine/harness/Harness.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/rewards/GiftBoxScript.h"
#include "game/studio/DressUp.h"
#include "monetization/ads/RewardedAdAdapter.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// A dress-up round of 240 coins (already credited) that opens the congratulation panel.
class GiftBoxPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.store().setInt("TotalCoins", 540);
    harness.scenes().registerScene("Round", [](World& world) {
      scenes::mainCamera(world);
      GameObject& c = scenes::canvas(world, "Canvas");
      scenes::box(world, c, {.name = "Background", .size = {1080, 1920}, .color = Color::rgb(0xF7C6D9)});
      world.create("DressUp").addComponent<DressUp>();
      addGiftBoxPanel(world, c);
    });
    harness.loadScene("Round");
    harness.stepFrames(1);
    DressUp::instance->Score1 = 240;
    DressUp::instance->XPValue = 75;
    DressUp::instance->LevelUp = true;
    harness.store().setInt("XplevelNo", 3);
    harness.find("Canvas/Congo", true)->setActive(true);
  }
  std::string text(const std::string& path) { return harness.find(("Canvas/Congo/Window/" + path).c_str(), true)->getComponent<ui::Text>()->text; }
  bool shown(const char* path) { return harness.find((std::string("Canvas/Congo/Window/") + path).c_str(), true)->activeInHierarchy(); }

  Harness harness;
};

TEST_F(GiftBoxPanel, TheRevealCountsTheCoinsInFillsTheBarAndOffersTheDoubleThenContinue) {
  harness.stepFrames(2);
  EXPECT_EQ(text("CoinBar/Balance"), "300");
  harness.stepSeconds(0.7f);  // the card's reveal has shown the amount
  EXPECT_TRUE(shown("CoinCard"));
  EXPECT_EQ(text("CoinCard/Amount"), "240");
  harness.stepSeconds(1.4f);  // the coins have arrived
  EXPECT_EQ(text("CoinBar/Balance"), "540");
  EXPECT_EQ(harness.store().getInt("TotalCoins", 0), 540);
  // The card's last event has shown the experience 0.6 s after it, the bar fills 0.2 s later.
  EXPECT_EQ(text("XPValueText"), "75");
  EXPECT_EQ(text("LevelUpText"), "3");
  EXPECT_FALSE(shown("DoubleReward"));
  harness.stepSeconds(1.f);
  EXPECT_TRUE(shown("DoubleReward"));
  EXPECT_FALSE(shown("Next"));
  harness.stepSeconds(2.f);
  EXPECT_TRUE(shown("Next"));

  // The video's completion, as the ads manager delivers it.
  harness.find("Canvas/Congo/Window/DoubleReward")->getComponent<RewardedAdAdapter>()->OnRewardComplete.invoke();
  EXPECT_EQ(harness.store().getInt("TotalCoins", 0), 780);
  EXPECT_EQ(text("CoinCard/Amount"), "480");
  harness.stepFrames(2);
  EXPECT_EQ(text("CoinBar/Balance"), "780");
}

}  // namespace
