/*
 * Checks what the profile panel displays for different stored progress. The scene is built once
 * with the panel inactive; a test writes store keys and calls show(), which makes the panel read
 * them again, and then compares label texts and sprite names. The panel object survives between
 * shows, so anything it leaves untouched keeps its earlier value.
 */
#include <memory>
#include <string>

#include "engine/harness/Harness.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/profile/PictureSelection.h"
#include "game/profile/ProfilePanel.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

SpritePtr named(const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  return sprite;
}

// A profile panel over the store; shown again by show().
class Profile : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.scenes().registerScene("Profile", [](World& world) {
      GameObject& c = scenes::canvas(world, "Canvas");
      GameObject& panel = world.create("Panel", &c);
      auto& p = panel.addComponent<ProfilePanel>();
      // Avatar1 sits at index 0, so a stored PicNo counts from 1.
      for (int n = 1; n <= 12; ++n) p.Photos.push_back(named("Avatar" + std::to_string(n)));
      for (const char* tag : ProfilePanel::kTags) p.TagsImages.push_back(named(std::string("Badge") + tag));
      p.MyPic = &scenes::box(world, panel, {.name = "MyPic"});
      world.create("Hint", &p.MyPic->gameObject());
      p.TagImage = &scenes::box(world, panel, {.name = "Badge"});
      // Each label starts with the text "scene", which makes it visible later whether the panel
      // wrote to it.
      for (auto [field, name] : {std::pair{&p.TotalRating, "Rating"}, {&p.TotalScore, "Score"}, {&p.Tagtxt, "Tag"}, {&p.Levelcount, "Level"}})
        *field = &scenes::label(world, panel, {.name = name, .text = "scene"});
      panel.setActive(false);
    });
    harness.loadScene("Profile");
  }
  void show() {
    GameObject* panel = harness.find("Canvas/Panel", true);
    // Activating an already active panel would change nothing, so it is switched off first to make
    // every call a fresh showing.
    panel->setActive(false);
    panel->setActive(true);
  }
  std::string text(const char* name) { return harness.find((std::string("Canvas/Panel/") + name).c_str(), true)->getComponent<ui::Text>()->text; }
  std::string badge() {
    const SpritePtr& s = harness.find("Canvas/Panel/Badge", true)->getComponent<ui::Image>()->sprite;
    // An empty name means that no sprite was ever assigned to the badge.
    return s ? s->name : "";
  }
  void set(const char* key, int value) { harness.store().setInt(key, value); }

  Harness harness;
};

TEST_F(Profile, TheRatingAndTheAverageAreWholeQuotientsOfTheFreeRounds) {
  show();
  EXPECT_EQ(text("Rating"), "scene");  // no round won yet: the scene's text stays
  EXPECT_EQ(text("Score"), "scene");
  set("LevelPlayed", 3);
  set("EarnedCoins", 1000);
  set("TotalScoring", 20);
  // Both quotients are cut off, not rounded: 1000 / 3 gives 333 and 20 / 3 gives 6, where rounding
  // would give 7. With no rounds the division is skipped.
  show();
  EXPECT_EQ(text("Rating"), "333");
  EXPECT_EQ(text("Score"), "6");
}

TEST_F(Profile, TheTagIsImmatureUntilARoundIsWonThenTheStoredOneWithItsBadge) {
  struct Case {
    int played;
    const char* stored;
    int level;
    const char* shown;
    const char* badge;
    const char* levelShown;
  };
  // The rows share one panel and depend on their order: the last stores level 7 but expects
  // BadgeYoung and "4", left over from the row before.
  const Case cases[] = {
      {0, "Master", 2, "Immature", "", "2"},  // the badge is left alone
      {2, "Master", 3, "Master", "BadgeMaster", "3"},
      {2, "Young", 4, "Young", "BadgeYoung", "4"},
      {2, "", 7, "", "BadgeYoung", "4"},  // no tag yet: badge and level keep what they showed
  };
  for (const Case& c : cases) {
    set("LevelPlayed", c.played);
    harness.store().setString("Tagname", c.stored);
    set("XplevelNo", c.level);
    show();
    EXPECT_EQ(text("Tag"), c.shown) << c.played << " " << c.stored;
    EXPECT_EQ(badge(), c.badge) << c.played << " " << c.stored;
    EXPECT_EQ(text("Level"), c.levelShown) << c.played << " " << c.stored;
  }
}

TEST_F(Profile, TheChosenAvatarOrTheFirst) {
  const struct {
    int picTrue, picNo;
    // PicNo counts only when PicTrue is 1 and lies in 1..12: 12 is the last valid one, while 13
    // and 0 fall back to Avatar1.
    const char* shown;
  } cases[] = {{0, 4, "Avatar1"}, {1, 4, "Avatar4"}, {1, 12, "Avatar12"}, {1, 13, "Avatar1"}, {1, 0, "Avatar1"}};
  for (const auto& c : cases) {
    set("PicTrue", c.picTrue);
    set("PicNo", c.picNo);
    show();
    ui::Image* pic = harness.find("Canvas/Panel/MyPic", true)->getComponent<ui::Image>();
    EXPECT_EQ(pic->sprite->name, c.shown) << c.picTrue << "/" << c.picNo;
    // The hint goes away even when the fallback picture is shown.
    EXPECT_FALSE(harness.find("Canvas/Panel/MyPic/Hint", true)->activeSelf());
  }
}

}  // namespace
