#include <memory>
#include <string>

#include "engine/harness/Harness.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/profile/CongoAvtar.h"
#include "game/rewards/AddCoinsAsReward.h"
#include "game/rewards/GiftBoxScript.h"
#include "game/state/GameManager.h"
#include "game/studio/DressUp.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

SpritePtr namedSprite(const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  return sprite;
}

// A congratulation panel with its gift box after a round whose figures the test sets.
class GiftBox : public ::testing::Test {
 protected:
  void SetUp() override {
    DressUp::instance = &round;
    harness.scenes().registerScene("Box", [](World& world) {
      GameObject& c = scenes::canvas(world, "Canvas");
      world.create("Rewards").addComponent<AddCoinsAsReward>();
      GameObject& panel = world.create("Congo", &c);
      auto& box = panel.addComponent<GiftBoxScript>();
      box.PanleCoinsText = &scenes::label(world, panel, {.name = "Amount"});
      box.CoinBarCoinText = &scenes::label(world, panel, {.name = "Balance"});
      box.XPValueText = &scenes::label(world, panel, {.name = "Xp"});
      box.LevelNo = &scenes::label(world, panel, {.name = "Level"});
      box.DoubleRewardBtn = &scenes::button(world, panel, {.name = "Double"});
      box.NothanksBtn = &world.create("Next", &panel);
      box.AvatarPanel = &world.create("AvatarPanel", &panel);
      box.AvatarPanel->setActive(false);
      for (int layout : {1, 2}) {
        GameObject& o = world.create("AvatarImg" + std::to_string(layout), box.AvatarPanel.get());
        for (int i = 0; i < layout; ++i) scenes::box(world, o, {.name = "Pic" + std::to_string(i)});
        (layout == 1 ? box.AvatarImg1 : box.AvatarImg2) = &o;
      }
      for (int n = 1; n <= 12; ++n) {
        box.AvatarImgs.push_back(namedSprite("Avatar" + std::to_string(n)));
        box.profilePics.push_back(namedSprite("Avatar" + std::to_string(n)));
      }
    });
  }
  void TearDown() override { DressUp::instance = nullptr; }

  void open(int score) {
    // The score is set before loading, so the box finds it when it starts.
    round.Score1 = score;
    harness.loadScene("Box");
    harness.stepFrames(2);
  }
  GiftBoxScript& box() const { return *GiftBoxScript::instance; }
  std::string text(const char* name) { return harness.find((std::string("Canvas/Congo/") + name).c_str(), true)->getComponent<ui::Text>()->text; }
  int key(const char* name) { return harness.store().getInt(name, 0); }
  // The offer's pictures: "" when the panel is closed.
  std::string offer() {
    GameObject* panel = harness.find("Canvas/Congo/AvatarPanel", true);
    if (!panel->activeSelf()) return "";
    std::string shown;
    for (const char* layout : {"AvatarImg1", "AvatarImg2"}) {
      GameObject* o = panel->transform().find(layout) ? &panel->transform().find(layout)->gameObject() : nullptr;
      if (!o || !o->activeSelf()) continue;
      for (int i = 0; i < o->transform().childCount(); ++i) {
        const SpritePtr& s = o->transform().child(i)->gameObject().getComponent<ui::Image>()->sprite;
        // Two pictures are joined as "Avatar4+Avatar5"; a picture without a sprite reads "?".
        shown += (shown.empty() ? "" : "+") + (s ? s->name : "?");
      }
    }
    return shown;
  }

  // Declared before harness so that it is destroyed after it and outlives the scene objects.
  DressUp round;
  Harness harness;
};

TEST_F(GiftBox, TheStoredBalanceStaysWholeWhileTheLabelCountsTheRewardIn) {
  // The reward is already inside the stored 540, so the label starts at 540 - 240 = 300 and counts
  // up to 540 while the stored balance stays as it is.
  harness.store().setInt("TotalCoins", 540);  // 240 of them from the round just credited
  open(240);
  EXPECT_EQ(key("TotalNoLevels_Avatar"), 1);
  EXPECT_EQ(text("Balance"), "300");
  box().GiveRewardAsScore();
  EXPECT_EQ(text("Amount"), "240");
  harness.stepSeconds(1.2f);  // 0.3 s to the coin animation, 0.9 s into it
  EXPECT_EQ(text("Balance"), "300");
  EXPECT_EQ(key("TotalCoins"), 540);
  harness.stepSeconds(0.2f);
  EXPECT_EQ(text("Balance"), "540");
  EXPECT_EQ(key("TotalCoins"), 540);
  EXPECT_EQ(key("FirstTimePlayed"), 1);
}

TEST_F(GiftBox, DoublingPaysTheRewardOnceMore) {
  harness.store().setInt("TotalCoins", 240);
  open(240);
  box().GiveRewardAsScore();
  harness.stepSeconds(1.5f);
  // Adds the round's 240 to the 240 already credited, giving 480, and locks the button.
  box().DoubleRewardFun();
  EXPECT_EQ(key("TotalCoins"), 480);
  EXPECT_EQ(text("Amount"), "480");
  EXPECT_FALSE(harness.find("Canvas/Congo/Double")->getComponent<ui::Button>()->interactable());
  box().DoubleRewardFun();  // a second completion pays nothing more
  EXPECT_EQ(key("TotalCoins"), 480);
}

TEST_F(GiftBox, EverySecondBoxOffersTheNextAvatarsAndTheVideoOpensThem) {
  struct Step {
    const char* offer;  // "" none
    int counterAfter;   // after the video
  };
  // From a fresh store: one, one, two, one, two, ... while avatars are left.
  const Step steps[] = {{"", 0}, {"Avatar2", 1}, {"", 1}, {"Avatar3", 2}, {"", 2}, {"Avatar4+Avatar5", 4},
                        {"", 4}, {"Avatar6", 5}};
  // An offer starts at the counter plus 2: counter 0 offers Avatar2, and counter 2 offers Avatar4
  // and Avatar5 and ends at 4. The store persists over the loop, so every row builds on the ones
  // before.
  for (size_t i = 0; i < std::size(steps); ++i) {
    open(100);
    box().Continue();
    harness.stepSeconds(0.6f);
    EXPECT_EQ(offer(), steps[i].offer) << "box " << i + 1;
    if (!*steps[i].offer) {
      // Without an offer, Continue goes straight on to the event selection.
      EXPECT_EQ(GameManager::Instance().ScenetoLoad, "EventSelection-AB1") << "box " << i + 1;
      continue;
    }
    // Making an offer sets the box count back to 0, so the next box makes none.
    EXPECT_EQ(key("TotalNoLevels_Avatar"), 0);
    AddCoinsAsReward::instance->Unlock_Avartar_VideoWatch();
    box().ApplyAvatarImg();
    EXPECT_EQ(key("UnlockAvatar_Counter"), steps[i].counterAfter) << "box " << i + 1;
    EXPECT_EQ(key("PicTrue"), 1);
    const int picNo = key("PicNo");
    // After the pair the counter is 4, so either Avatar5 or Avatar4 may be the chosen picture;
    // after a single offer only counter plus 1 fits.
    EXPECT_TRUE(picNo == steps[i].counterAfter + 1 || (box().rand == 2 && picNo == steps[i].counterAfter)) << picNo;
  }
}

TEST_F(GiftBox, TheLastAvatarsAreOfferedOneAtATimeAndThenNoMore) {
  harness.store().setInt("UnlockAvatar_Counter", 10);  // 11 of 12 open: only avatar 12 is left
  // Although this is 2, a single avatar is offered, because counter 10 leaves only Avatar12.
  harness.store().setInt("UnlockAvatar_RandomNumber", 2);
  // Opening the box raises this to 2, which makes an offer due.
  harness.store().setInt("TotalNoLevels_Avatar", 1);
  open(100);
  box().Continue();
  harness.stepSeconds(0.6f);
  EXPECT_EQ(offer(), "Avatar12");
  AddCoinsAsReward::instance->Unlock_Avartar_VideoWatch();
  EXPECT_EQ(key("UnlockAvatar_Counter"), 11);
  // An offer is due again, so the refusal comes from having no avatars left.
  harness.store().setInt("TotalNoLevels_Avatar", 1);
  open(100);
  EXPECT_FALSE(box().AvatarOfferPossible());
}

TEST_F(GiftBox, TheAvatarCongratulationCopiesTheOffer) {
  harness.store().setInt("TotalNoLevels_Avatar", 1);
  open(100);
  box().ShowAvatarPanel();
  harness.scenes().registerScene("Congrats", [](World&) {});
  GameObject& holder = harness.world().create("Congrats");
  GameObject& one = harness.world().create("One", &holder);
  scenes::box(harness.world(), one, {.name = "Pic"});
  // Starts hidden, so finding it active later proves that the component switched it on.
  one.setActive(false);
  auto& congrats = holder.addComponent<CongoAvtar>();
  congrats.AvatarImg1 = &one;
  harness.stepFrames(2);
  EXPECT_TRUE(one.activeSelf());
  EXPECT_EQ(one.transform().child(0)->gameObject().getComponent<ui::Image>()->sprite->name, "Avatar2");
}

}  // namespace
