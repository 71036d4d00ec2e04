/*
 * Checks the bar that fills as stars are pressed, and the star that crosses the screen and sends
 * one of them there. A press sends a flying copy to the bar, and only on its arrival does the
 * shared counter rise and a slot appear. The traveller uses star 0's press for the same path and
 * holds back its next crossing until that copy has been counted. The counter is static, so the
 * fixture resets it before each scene is loaded.
 */
#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/harness/Harness.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/tween/Tweens.h"
#include "game/rewards/flying_star.h"
#include "game/rewards/star_gotopos.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// Six star buttons over a bar of six slots and the bar's own button; the travelling star whose
// press sends star 0's flying copy, and the "unlockall" panel.
class StarBar : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter holds the index of the last filled slot, and -1 stands for an empty bar. A value
    // left by another test would make the first star fill the wrong slot.
    star_gotopos::counter = -1;
    harness.scenes().registerScene("Stars", [](World& world) {
      GameObject& c = scenes::canvas(world, "Canvas");
      scenes::button(world, c, {.name = "star_bar"});
      GameObject& target = world.create("Bar", &c);
      target.transform().setLocalPosition({0, 800, 0});
      GameObject& copy = scenes::box(world, c, {.name = "FlyStar"}).gameObject();
      copy.setActive(false);
      std::vector<Ref<GameObject>> slots;
      for (int i = 0; i < 6; ++i) {
        GameObject& slot = world.create("Slot" + std::to_string(i), &target);
        slot.setActive(false);
        slots.push_back(&slot);
      }
      for (int i = 0; i < 6; ++i) {
        ui::Button& b = scenes::button(world, c, {.name = "Star" + std::to_string(i), .position = {-300.f + 120 * i, 0}});
        b.gameObject().setTag("stars");
        auto& s = b.gameObject().addComponent<star_gotopos>();
        s.pos = &world.create("From" + std::to_string(i), &c);
        // All six stars share the target, the flying copy and the slot list. Which slot is filled
        // therefore depends on the order of presses, not on the star.
        s.posx = &target;
        s.flyStar = &copy;
        s.stars = slots;
        // The binding finds the component and its method by name, so both strings must match the
        // registered names exactly.
        b.onClick.addBinding(b.gameObject(), "star_gotopos", "star_press");
      }
      world.create("UnlockAll", &c).setTag("unlockall");
      Tweens::registerPath("star_path1", {{0, 0, 0}, {700, 0, 0}});
      GameObject& traveller = world.create("Traveller");
      traveller.setTag("flying_star");
      traveller.transform().setLocalPosition({-700, 0, 0});
      traveller.addComponent<ParticleSystem>().playOnAwake = false;
      // Star0 is looked up at once, so the canvas and its buttons must be built before the
      // traveller.
      traveller.addComponent<flying_star>().starSource = &c.transform().find("Star0")->gameObject();
    });
    harness.loadScene("Stars");
    harness.stepFrames(2);
  }
  ui::Button& star(int i) { return *harness.find(("Canvas/Star" + std::to_string(i)).c_str(), true)->getComponent<ui::Button>(); }
  bool slotShown(int i) { return harness.find(("Canvas/Bar/Slot" + std::to_string(i)).c_str(), true)->activeSelf(); }

  Harness harness;
};

TEST_F(StarBar, EachStarFillsOneSlotAndTheSixthFillsTheBar) {
  // Star 5 is kept for last because it serves as the witness here: locked while another star flies
  // and usable again after the landing.
  for (int i = 0; i < 5; ++i) {
    star(i).press();
    EXPECT_FALSE(star(5).interactable()) << "while star " << i << " flies";
    harness.stepSeconds(1.1f);
    EXPECT_EQ(star_gotopos::counter, i);
    EXPECT_TRUE(slotShown(i));
    EXPECT_FALSE(star(i).isInteractable());
    EXPECT_TRUE(star(5).isInteractable());
    EXPECT_EQ(star(i).transform().localScale().x, 0.f);
  }
  star(5).press();
  harness.stepSeconds(1.1f);
  // The sixth arrival completes the bar, so the counter goes back to -1 instead of to 5.
  EXPECT_EQ(star_gotopos::counter, -1);
  EXPECT_TRUE(slotShown(5));
  EXPECT_FALSE(harness.find("Canvas/star_bar")->getComponent<ui::Button>()->interactable());
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(star(i).interactable()) << i;
}

TEST_F(StarBar, TheTravellerCrossesInSevenSecondsRestsEightAndAPressSendsItsStarIntoTheBar) {
  GameObject& traveller = *harness.find("Traveller");
  auto* particle = traveller.getComponent<ParticleSystem>();
  EXPECT_TRUE(particle->isPlaying());
  harness.stepSeconds(3.5f);  // linear: half of the way from -700 to 700
  // 1400 units in 7 s make 200 units a second, so the tolerance of 20 allows a tenth of a second
  // of start delay.
  EXPECT_NEAR(traveller.transform().localPosition().x, 0.f, 20.f);
  harness.stepSeconds(3.6f);
  EXPECT_NEAR(traveller.transform().localPosition().x, 700.f, 0.01f);
  harness.stepSeconds(7.8f);  // 14.9 s: still resting, its particle on
  EXPECT_TRUE(particle->isPlaying());
  harness.stepSeconds(0.2f);  // 15.1 s: the next crossing has begun
  EXPECT_TRUE(particle->isPlaying());
  EXPECT_LT(traveller.transform().localPosition().x, 700.f);

  traveller.getComponent<flying_star>()->flyingstar_press();
  harness.stepSeconds(0.05f);
  EXPECT_FLOAT_EQ(traveller.transform().localPosition().x, flying_star::kOffScreenX);
  EXPECT_FLOAT_EQ(harness.find("Canvas/UnlockAll")->transform().localScale().x, 1.1f);
  // The flag chk is up while the copy flies and drops once it has been counted, which is checked
  // again after the landing.
  EXPECT_TRUE(star_gotopos::chk);
  harness.stepSeconds(1.f);  // the copy has been counted: the traveller waits off screen, larger
  EXPECT_EQ(star_gotopos::counter, 0);
  EXPECT_TRUE(slotShown(0));
  EXPECT_FALSE(star_gotopos::chk);
  EXPECT_FLOAT_EQ(traveller.transform().localPosition().x, flying_star::kOffScreenX);
  EXPECT_FLOAT_EQ(traveller.transform().localScale().x, 1.4f);
  harness.stepSeconds(3.f);
  // About 4.05 s have passed since the press, but the wait of 4 s runs from the count, which came
  // later, so the traveller has not left yet.
  EXPECT_FLOAT_EQ(traveller.transform().localPosition().x, flying_star::kOffScreenX);
  harness.stepSeconds(1.5f);  // 4 s after the count it is on its way again
  EXPECT_GT(traveller.transform().localPosition().x, flying_star::kOffScreenX);
}

}  // namespace
