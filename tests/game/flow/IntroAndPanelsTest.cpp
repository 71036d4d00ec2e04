/*
 * Drives two timed components in a bare World, without the scene harness: a switcher that swaps
 * two canvases after a delay, and a logo intro that runs a chain of tweens. Each test builds the
 * objects by hand, wires them into the component's public fields, runs a first tick and then
 * advances in frames of 1/60 s. The checks fall between the expected moments of change, so both
 * the order and the lengths of the steps are covered.
 */
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "game/flow/LoadNewPanle.h"
#include "game/flow/NewLoadingPlomixScript.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class IntroAndPanels : public ::testing::Test {
 protected:
  void SetUp() override { world.makeCurrent(); }
  void TearDown() override {
    world.unloadScene(world.activeScene());
    world.tick(dt);
  }
  // The small tolerance keeps rounding in the summed frame times from adding a frame; step(0.1)
  // runs six ticks.
  void step(double seconds) {
    for (double t = 0; t < seconds - 1e-6; t += dt) world.tick(dt);
  }
  static constexpr float dt = 1.f / 60;
  World world;
};

TEST_F(IntroAndPanels, ThePanelSwitcherSwapsAfter1point5sOfScaledTime) {
  GameObject& oldCanvas = world.create("Old");
  oldCanvas.setActive(false);
  GameObject& newCanvas = world.create("New");
  auto& switcher = world.create("Switcher").addComponent<LoadNewPanle>();
  switcher.OldCanvse = &oldCanvas;
  switcher.NewCanvse = &newCanvas;
  world.tick(dt);
  ASSERT_TRUE(switcher.call("ShowOldCanvse"));
  // Three seconds of ticks are twice the delay, yet with the scale at 0 none of them may count
  // towards it.
  world.setTimeScale(0);
  step(3);
  EXPECT_TRUE(newCanvas.activeSelf());
  world.setTimeScale(1);
  // 1.45 s stays just short of the 1.5 s delay, and the 0.1 s that follows crosses it.
  step(1.45);
  EXPECT_FALSE(oldCanvas.activeSelf());
  step(0.1);
  EXPECT_TRUE(oldCanvas.activeSelf());
  EXPECT_FALSE(newCanvas.activeSelf());
}

TEST_F(IntroAndPanels, TheLogoIntroChainsItsTweensThenShowsTheCanvasAndStartsTheGirls) {
  GameObject& canvas = world.create("Canvas");
  GameObject& background = world.create("BlueBackGround");
  background.transform().setLocalPosition({0, -1900, 0});
  GameObject& girl = world.create("Girl");
  // Starting from exactly 0 lets the checks below tell a tween that has not begun (equal to 0)
  // from one under way (above 0).
  girl.transform().setLocalScale({0, 0, 1});
  GameObject& text = world.create("TLKText");
  text.setActive(false);
  GameObject& girls = world.create("GirlsObj");
  auto& animator = girls.addComponent<Animator>();
  animator.addState("Dance", std::make_shared<AnimationClip>("Dance", 1.f));
  // Disabled here, so finding it enabled at the end proves that the intro switched it on.
  animator.setEnabled(false);
  auto& intro = world.create("Intro").addComponent<NewLoadingPlomixScript>();
  intro.Canvas = &canvas;
  intro.BlueBackGround = &background;
  intro.Girl = &girl;
  intro.TLKText = &text;
  intro.GirlsObj = &girls;
  GameObject* letters[3];
  for (int i = 0; i < 3; ++i) {
    letters[i] = &world.create("Letter" + std::to_string(i));
    letters[i]->transform().setLocalScale({0, 0, 1});
    intro.Letters[i] = letters[i];
  }

  world.tick(dt);
  EXPECT_FALSE(canvas.activeSelf());
  // The chain runs as slide 0 to 1 s, girl to 1.4 s, then letters to 1.7, 2.0 and 2.3 s. The
  // checks come at about 1.2, 1.55 and 2.6 s.
  step(1.2);  // the slide (1 s) is over, the girl grows
  EXPECT_NEAR(background.transform().localPosition().y, 0, 1e-3);
  EXPECT_GT(girl.transform().localScale().x, 0.f);
  EXPECT_EQ(letters[0]->transform().localScale().x, 0.f);
  step(0.35);  // the girl is done (0.4 s), the first letter grows, the second waits
  EXPECT_EQ(girl.transform().localScale().x, 1.f);
  EXPECT_GT(letters[0]->transform().localScale().x, 0.f);
  EXPECT_EQ(letters[1]->transform().localScale().x, 0.f);
  EXPECT_FALSE(text.activeSelf());
  step(1.05);  // three letters of 0.3 s each
  for (GameObject* letter : letters) EXPECT_EQ(letter->transform().localScale().x, 1.f);
  EXPECT_TRUE(text.activeSelf());
  EXPECT_TRUE(canvas.activeSelf());
  EXPECT_TRUE(animator.enabled());
}

}  // namespace
