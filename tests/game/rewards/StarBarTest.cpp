#include <string>

#include "engine/harness/Harness.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/rewards/star_gotopos.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// Six star buttons over a bar of six slots and the bar's own button.
class StarBar : public ::testing::Test {
 protected:
  void SetUp() override {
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
        s.posx = &target;
        s.flyStar = &copy;
        s.stars = slots;
        b.onClick.addBinding(b.gameObject(), "star_gotopos", "star_press");
      }
    });
    harness.loadScene("Stars");
    harness.stepFrames(2);
  }
  ui::Button& star(int i) { return *harness.find(("Canvas/Star" + std::to_string(i)).c_str(), true)->getComponent<ui::Button>(); }
  bool slotShown(int i) { return harness.find(("Canvas/Bar/Slot" + std::to_string(i)).c_str(), true)->activeSelf(); }

  Harness harness;
};

TEST_F(StarBar, EachStarFillsOneSlotAndTheSixthFillsTheBar) {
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
  EXPECT_EQ(star_gotopos::counter, -1);
  EXPECT_TRUE(slotShown(5));
  EXPECT_FALSE(harness.find("Canvas/star_bar")->getComponent<ui::Button>()->interactable());
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(star(i).interactable()) << i;
}

}  // namespace
