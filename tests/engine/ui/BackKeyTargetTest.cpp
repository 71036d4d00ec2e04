#include "engine/ui/BackKeyTarget.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"

namespace {

using qv::GameObject;
using qv::Harness;

// Hears the back key as a scene's exit question does.
struct BackListener : qv::Script<BackListener> {
  int heard = 0;
  void update() override {
    if (qv::Input::getKeyUp(qv::KeyCode::Escape)) ++heard;
  }
};

GameObject& closesOnBack(qv::World& world, const char* name, GameObject* parent) {
  GameObject& screen = world.create(name, parent);
  screen.addComponent<qv::ui::BackKeyTarget>().onBack.addListener([&screen] { screen.setActive(false); });
  screen.setActive(false);
  return screen;
}

TEST(BackKeyTarget, TheScreenShownLastClosesFirstAndThePressGoesNoFurther) {
  Harness h;
  qv::World& w = h.world();
  // The listener is made first, so its update would run before anything made later.
  auto& exit = w.create("Exit").addComponent<BackListener>();
  GameObject& gallery = closesOnBack(w, "Gallery", nullptr);
  GameObject& viewer = closesOnBack(w, "Viewer", &gallery);
  h.stepFrames(1);

  gallery.setActive(true);
  viewer.setActive(true);
  h.stepFrames(1);
  EXPECT_EQ(qv::ui::BackKeyTarget::top(w), viewer.getComponent<qv::ui::BackKeyTarget>());
  h.back();
  EXPECT_FALSE(viewer.activeSelf()) << "the viewer, shown last, closes first";
  EXPECT_TRUE(gallery.activeSelf());
  EXPECT_EQ(exit.heard, 0) << "the press is used up";
  h.back();
  EXPECT_FALSE(gallery.activeSelf());
  EXPECT_EQ(exit.heard, 0);
  h.back();
  EXPECT_EQ(exit.heard, 1) << "with no screen of its own open, the back key reaches the game";
  EXPECT_EQ(qv::ui::BackKeyTarget::top(w), nullptr);

  // A disabled target is passed over.
  gallery.setActive(true);
  gallery.getComponent<qv::ui::BackKeyTarget>()->setEnabled(false);
  h.back();
  EXPECT_TRUE(gallery.activeSelf());
  EXPECT_EQ(exit.heard, 2);
}

}  // namespace
