#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "game/flow/Splashoading.h"
#include "game/state/GameManager.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// The splash on its own: a scene with the splash and its bar, and an empty hub.
HarnessDef splashOnly() {
  HarnessDef d;
  d.onLaunch = [](Harness& h) {
    h.scenes().registerScene("Splash", [](World& world) {
      GameObject& bar = world.create("Bar");
      bar.addComponent<ui::Image>().setFillAmount(0);
      world.create("Splashoading").addComponent<Splashoading>().Bar = &bar;
    });
    h.scenes().registerScene("MainSelection-AB1", [](World&) {});
  };
  return d;
}

TEST(Splash, SetsTheRunsStartingValuesThenFillsAndOpensTheHub) {
  GameManager::ResetForLaunch();
  Harness h(splashOnly());
  GameManager::Instance().SceneSeq = 4;
  GameManager::Instance().SelectionABTest = 0;
  h.store().setInt("FirstCheck", 1);
  Input::setMultiTouchEnabled(true);
  Screen::setSleepTimeout(30);

  ASSERT_TRUE(h.loadScene("Splash"));
  h.stepFrames(1);
  Splashoading* splash = Splashoading::intance;
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(h.store().getInt("FirstCheck", -1), 0);
  EXPECT_EQ(GameManager::Instance().SceneSeq, 0);
  EXPECT_EQ(GameManager::Instance().SelectionABTest, 2);
  EXPECT_FALSE(Input::multiTouchEnabled());
  EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
  EXPECT_EQ(h.store().getInt("Show_AppOpen", -1), 0);  // the key did not exist

  // 2 s of waiting, then the bar fills over 2 s; the hub opens when it is full.
  splash->LoadingFill();
  h.stepSeconds(1.9);
  EXPECT_FALSE(splash->isOK);
  h.stepSeconds(0.2);
  EXPECT_TRUE(splash->isOK);
  auto* bar = h.find("Bar")->getComponent<ui::Image>();
  EXPECT_LT(bar->fillAmount(), 1.f);
  h.stepSeconds(1.8);
  EXPECT_EQ(h.scenes().activeScene().name, "Splash");
  EXPECT_NE(GameManager::Instance().EventSelected, "Multi-Indian Princess-AB1");
  h.stepSeconds(0.2);
  EXPECT_EQ(h.scenes().activeScene().name, "MainSelection-AB1");
  EXPECT_EQ(GameManager::Instance().EventSelected, "Multi-Indian Princess-AB1");
  h.quit();
  Screen::reset();
}

}  // namespace
