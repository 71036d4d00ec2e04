// The lucky wheel's screen agrees with itself: the header names the prize of the sector it shows
// and no "top prize" beside a higher one, before and after the first spin; one counter shows the
// coins; the note that the first spin is free shows only while it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/GameScenes.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Named, not anonymous: the sanitizer builds compile a layer's tests as one source.
namespace lucky_wheel_scene_test {

using namespace qv;

class LuckyWheelScene : public ::testing::Test {
 protected:
  void visit(int coins) {
    harness.store().setInt("TotalCoins", coins);
    ASSERT_TRUE(harness.loadScene("LuckyWheel"));
    harness.stepFrames(2);
  }
  bool shown(const char* path) const {
    GameObject* o = harness.find(path, true);
    return o && o->activeInHierarchy();
  }
  std::string sectorAmount(int n) const { return harness.text("Wheel/Piece " + std::to_string(n) + "/Amount").value_or(""); }
  // The shown texts that read `value`.
  int textsReading(const std::string& value) const {
    int count = 0;
    harness.world().forEachRoot([&](GameObject& root) { count += reading(root, value); });
    return count;
  }
  static int reading(GameObject& o, const std::string& value) {
    if (!o.activeInHierarchy()) return 0;
    int count = 0;
    if (auto* t = o.getComponent<ui::Text>(); t && t->text == value) ++count;
    for (Transform* c : o.transform().children()) count += reading(c->gameObject(), value);
    return count;
  }

  Harness harness{{.onLaunch = [](Harness& h) {
    resetForLaunch();
    registerGameAssets();
    registerGameScenes(h.scenes());
  }}};
};

TEST_F(LuckyWheelScene, TheHeaderShowsTheSeventhSectorsPrizeWithoutCallingItTheTopPrize) {
  visit(0);
  EXPECT_EQ(sectorAmount(7), "500");
  EXPECT_EQ(sectorAmount(8), "1000");
  EXPECT_EQ(harness.text("HeaderPrize/Caption"), "Spin to win");
  EXPECT_EQ(harness.text("HeaderPrize/Amount"), sectorAmount(7));
  ASSERT_TRUE(harness.press("SpinButton").ok());
  harness.stepSeconds(6);  // the turn, then the prize popup
  EXPECT_EQ(harness.text("HeaderPrize/Amount"), sectorAmount(7));
}

TEST_F(LuckyWheelScene, OneCounterShowsTheCoinsAndCountsAClaimUp) {
  visit(1234);
  EXPECT_EQ(textsReading("1234"), 1);
  ASSERT_TRUE(harness.press("SpinButton").ok());
  harness.stepSeconds(6);
  ASSERT_TRUE(shown("PrizePopup"));
  const int prize = std::stoi(*harness.text("PrizePopup/Window/PrizeAmount"));
  ASSERT_TRUE(harness.press("PrizePopup/Window/Claim").ok());
  harness.stepSeconds(1);
  EXPECT_EQ(textsReading(std::to_string(1234 + prize)), 1);
  EXPECT_EQ(harness.store().getInt("TotalCoins", 0), 1234 + prize);
}

TEST_F(LuckyWheelScene, TheFreeFirstSpinsNoteGoesWithThatSpin) {
  visit(0);
  EXPECT_TRUE(shown("Hint"));
  EXPECT_EQ(harness.text("Hint"), "The first spin is on us!");
  ASSERT_TRUE(harness.press("SpinButton").ok());
  EXPECT_FALSE(shown("Hint"));
  harness.stepSeconds(6);
  ASSERT_TRUE(harness.press("PrizePopup/Window/Claim").ok());
  harness.stepFrames(2);
  EXPECT_FALSE(shown("Hint"));  // the lock is back over the spin button
  visit(0);
  EXPECT_FALSE(shown("Hint"));
  EXPECT_TRUE(shown("SpinButton/SpinLock"));
}

TEST_F(LuckyWheelScene, ThePointerFlicksAsThePegsPassAndRestsWithTheWheel) {
  visit(0);
  Animator* pointer = harness.find("Pointer")->getComponent<Animator>();
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->currentStateName(), "Idle");
  ASSERT_TRUE(harness.press("SpinButton").ok());
  // Five to seven turns of eight pegs: many flicks, each followed by a rest.
  int flicks = 0;
  float widest = 0;
  std::string last = pointer->currentStateName();
  for (int frame = 0; frame < 60 * 5; ++frame) {
    harness.stepFrames(1);
    const std::string& now = pointer->currentStateName();
    if (now == "Flick" && last != "Flick") ++flicks;
    widest = std::max(widest, std::abs(harness.find("Pointer")->transform().localRotation()));
    last = now;
  }
  EXPECT_GT(flicks, 8) << "at least one turn's pegs";
  EXPECT_GT(widest, 5.f) << "a flick turns the pointer aside";
  harness.stepSeconds(1);
  EXPECT_EQ(pointer->currentStateName(), "Idle");
  EXPECT_NEAR(harness.find("Pointer")->transform().localRotation(), 0, 1e-3);
}

}  // namespace lucky_wheel_scene_test

namespace lucky_wheel_scene_test {

// The prize cards' watch-video button: the panel dims its first child while no card is picked, so
// that child must be the button's image, dimmed to half and made opaque by the pick.
TEST_F(LuckyWheelScene, ThePrizeCardsVideoButtonLooksLockedUntilACardIsPicked) {
  visit(0);
  GameObject* panel = harness.find("PrizePanel", true);
  ASSERT_NE(panel, nullptr);
  panel->setActive(true);
  harness.stepSeconds(0.7);  // the panel has opened
  GameObject* video = harness.find("PrizePanel/Window/WatchVideo");
  ASSERT_NE(video, nullptr);
  ASSERT_GT(video->transform().childCount(), 0);
  auto* image = video->transform().child(0)->gameObject().getComponent<ui::Image>();
  ASSERT_NE(image, nullptr) << "the first child is " << video->transform().child(0)->gameObject().name();
  EXPECT_FALSE(video->getComponent<ui::Button>()->interactable());
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  ASSERT_TRUE(harness.press("PrizePanel/Window/Card2").ok());
  EXPECT_TRUE(video->getComponent<ui::Button>()->interactable());
  EXPECT_FLOAT_EQ(image->color.a, 1.f);
}

}  // namespace lucky_wheel_scene_test
