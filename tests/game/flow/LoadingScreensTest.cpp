/*
 * Checks how loading screens choose their target scene, how long they hold the player and what
 * they do when the target is not in the build. A small build made here registers the real flow
 * scenes next to made-up loading screens, and each test writes ScenetoLoad into the GameManager
 * session before loading a screen. The harness then steps simulated time until the active scene
 * changes. Unknown targets must end in the hub with a log line, and promotion screens are also
 * checked for their rotating pictures, slider and link.
 */
#include "game/flow/FlowTestBuild.h"
#include "content/scenes/LoadingScenes.h"
#include "engine/resource/FileLocations.h"
#include "engine/harness/Harness.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Slider.h"
#include "game/flow/CrossPromotionImages.h"
#include "game/flow/LoadingHandeler_ZK.h"
#include "game/state/GameManager.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// A build of the flow scenes behind an empty first scene and the hub, plus two loading screens
// made here that name their target by string and by build index, and a stand-in event scene.
HarnessDef flowBuild(float fps) {
  HarnessDef d;
  d.fps = fps;
  d.onLaunch = [](Harness& h) {
    resetForLaunch();
    SceneManager& s = h.scenes();
    // An empty scene to stand in between cases, so that a test can leave the previous screen
    // without starting anything else.
    s.registerScene("Launch", [](World&) {});
    test::registerScenesOfTable(s, {"MainSelection-AB1"});
    test::registerScenesOfTable(s, test::kFlowScenes);
    s.registerScene("Multi-Indian Princess-AB1", [](World&) {});
    s.registerScene("LoadingByName", [](World& w) {
      auto& handler = w.create("Continue").addComponent<LoadingHandeler_ZK>();
      handler.sceneUnloking = SceneUnlocking::FromSceneString;
      handler.sceneName = "LuckyWheel";
    });
    s.registerScene("LoadingByIndex", [](World& w) {
      auto& handler = w.create("Continue").addComponent<LoadingHandeler_ZK>();
      // The index is looked up while the scene is being built, when the registrations are
      // complete. The name set below points elsewhere on purpose, to show that the index wins.
      handler.sceneIndex = SceneManager::current().indexOf("SelectionFreeMode");
      handler.sceneName = "LuckyWheel";
    });
    // A cross-promotion screen whose name contains "Loading2" follows the session's target.
    s.registerScene("PromoLoading2", buildCrossPromotionLoadingScene);
    s.registerScene("LoadingByBadIndex", [](World& w) {
      // 99 lies outside the build's scene list, which forces the fallback to the hub.
      w.create("Continue").addComponent<LoadingHandeler_ZK>().sceneIndex = 99;
    });
    s.loadSceneImmediate("Launch");
  };
  return d;
}

class LoadingScreens : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, and so before any fixture constructs its
  // harness.
  static void SetUpTestSuite() { Resources::setDataRoots({qv::FileLocations::current().data().string()}); }
  // The log and the record of opened links are static and outlast a single test. The harness
  // member is constructed before SetUp, so lines logged during its construction are dropped as
  // well.
  void SetUp() override {
    Log::clearHistory();
    UrlOpener::clearRecord();
  }
  std::string scene() const { return harness.scenes().activeScene().name; }
  bool active(const char* path) const {
    GameObject* o = harness.find(path, true);
    return o && o->activeInHierarchy();
  }
  Harness harness{flowBuild(60)};
};

TEST(LoadingBarTiming, TheBarFillsInAHundredStepsThenPromptsAfter3sAndGoesOnAlone10sLater) {
  // One frame of the stepped clock is one bar step of 0.022 s, so frames count steps.
  Harness timed{flowBuild(1 / LoadingHandeler_ZK::kStepSeconds)};
  timed.scenes().setLoadingFrames(1);  // the background load reports 0.9 at once
  GameManager::Instance().ScenetoLoad = "LuckyWheel";
  ASSERT_TRUE(timed.loadScene("Loading2"));
  float last = 0;
  int growingSteps = 0;
  // The limit of 200 frames is twice what the bar needs, so a stalled bar fails the count below
  // instead of looping forever.
  for (int frame = 0; frame < 200 && last < 1; ++frame) {
    timed.stepFrames(1);
    const float fill = *timed.fill("Loading Bar");
    // Frames without growth are not counted, so the total of 100 holds even if the bar starts a
    // few frames late.
    if (fill > last) {
      EXPECT_NEAR(fill - last, 0.01f, 1e-4f);
      ++growingSteps;
    }
    last = fill;
  }
  EXPECT_EQ(growingSteps, 100);
  EXPECT_EQ(timed.text("Percent"), "100%");

  auto* button = timed.find("Continue")->getComponent<ui::Button>();
  EXPECT_FALSE(button->enabled());
  // The waits bracket the 3 s pause: nothing may change at 2.9 s, and at 3.05 s the prompt
  // replaces the loading object and the button wakes up.
  timed.stepSeconds(2.9);
  EXPECT_FALSE(timed.find("TapToContinue"));
  EXPECT_TRUE(timed.find("LoadingObject"));
  timed.stepSeconds(0.15);
  EXPECT_TRUE(timed.find("TapToContinue"));
  EXPECT_FALSE(timed.find("LoadingObject"));
  EXPECT_TRUE(button->enabled());

  // Counted from the prompt, which came up to 0.15 s earlier, this ends just before the 10 s
  // limit; the next 0.3 s crosses it.
  timed.stepSeconds(9.8);
  EXPECT_EQ(timed.scenes().activeScene().name, "Loading2");
  timed.stepSeconds(0.3);
  EXPECT_EQ(timed.scenes().activeScene().name, "LuckyWheel");
}

TEST_F(LoadingScreens, TheContinueButtonWorksOnlyOnceThePromptShows) {
  GameManager::Instance().ScenetoLoad = "EventSelection-AB1";
  harness.loadScene("Loading2");
  harness.stepSeconds(1);
  // The result of this early press is ignored on purpose; what counts is that the screen is still
  // there half a second later.
  harness.press("Continue");
  harness.stepSeconds(0.5);
  EXPECT_EQ(scene(), "Loading2");
  // At 60 fps the bar takes 100 steps of two frames, about 3.3 s, and the pause 3 s more, so the
  // prompt is due after roughly 6.3 s, well inside the 10 s.
  ASSERT_TRUE(harness.stepUntil([&] { return active("TapToContinue"); }, 10));
  EXPECT_TRUE(harness.press("Continue").reachedTarget());
  harness.stepFrames(3);
  EXPECT_EQ(scene(), "EventSelection-AB1");
}

// Where each loading screen leads, whatever the session state says.
TEST_F(LoadingScreens, EachControllerFollowsItsOwnWayOfNamingTheTarget) {
  struct Case {
    const char* screen;
    const char* scenetoLoad;
    const char* expected;
    const char* logLine;  // nullptr: no complaint
  } cases[] = {
      {"Loading2", "LuckyWheel", "LuckyWheel", nullptr},
      {"LoadingByName", "EventSelection", "MainSelection-AB1", nullptr},   // only "Loading2" takes ScenetoLoad
      {"LoadingByIndex", "LuckyWheel", "SelectionFreeMode", nullptr},      // by index, names aside
      {"Loading2", "Nowhere Princess", "MainSelection-AB1", "\"Nowhere Princess\" is not a scene of the build"},
      {"Loading2", "", "MainSelection-AB1", "\"\" is not a scene of the build"},
      {"LoadingByBadIndex", "LuckyWheel", "MainSelection-AB1", "build index 99 is not a scene of the build"},
      {"PromoLoading2", "LuckyWheel", "LuckyWheel", nullptr},
      {"PromoLoading2", "Nowhere Princess", "MainSelection-AB1", "\"Nowhere Princess\" is not a scene of the build"},
  };
  for (const Case& c : cases) {
    // Several rows expect the same fallback line, so a line left by an earlier row would satisfy a
    // later one.
    Log::clearHistory();
    // Several rows end in the hub. Passing through the empty scene keeps the previous row's end
    // from being taken for this row's result.
    harness.loadScene("Launch");
    GameManager::Instance().ScenetoLoad = c.scenetoLoad;
    ASSERT_TRUE(harness.loadScene(c.screen));
    // Nobody presses the button here, so the screen has to go on by itself: about 3.3 s of bar, 3
    // s of pause and 10 s of prompt make 16.3 s, within the 20.
    EXPECT_TRUE(harness.stepUntil([&] { return scene() == c.expected; }, 20)) << c.screen << " " << c.scenetoLoad;
    if (c.logLine) {
      EXPECT_TRUE(Log::contains(c.logLine)) << c.logLine;
      EXPECT_TRUE(Log::contains("opening \"MainSelection-AB1\" instead"));
    }
  }
}

TEST_F(LoadingScreens, PromotionPicturesTakeTurnsAcrossVisitsAndStartOverAfterARestart) {
  // Returns the index of the visible picture counted from 0, so "Promo2" gives 1, or -1 when none
  // is visible. A second visible picture fails the check inside the loop.
  auto shownPicture = [&] {
    int shown = -1;
    for (int i = 0; i < 3; ++i) {
      if (active(("Promo" + std::to_string(i + 1)).c_str())) {
        EXPECT_EQ(shown, -1) << "two pictures at once";
        shown = i;
      }
    }
    return shown;
  };
  std::vector<int> seen;
  for (int visit = 0; visit < 4; ++visit) {
    ASSERT_TRUE(harness.loadScene("Loading"));
    harness.stepFrames(3);
    seen.push_back(shownPicture());
    ASSERT_TRUE(harness.stepUntil([&] { return scene() == "MainSelection-AB1"; }, 5));
  }
  // The first visit shows index 1, not 0, and the turn wraps after 2.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));

  harness.restart();
  harness.loadScene("Loading");
  harness.stepFrames(3);
  // Without the restart a fifth visit would show index 2; getting 1 again proves that the turn is
  // kept for the session only.
  EXPECT_EQ(shownPicture(), 1);
}

TEST_F(LoadingScreens, ThePromotionScreenFillsItsSliderThenReturnsToTheHubAndItsPictureOpensTheLink) {
  GameManager::Instance().ScenetoLoad = "LuckyWheel";  // not for this screen
  harness.loadScene("Loading");
  harness.stepSeconds(1);
  auto* slider = harness.find("PromoSlider")->getComponent<ui::Slider>();
  // A value of 0.42 after 1 s fits a fill of about 2.4 s, which is why the screen must still stand
  // at 2.2 s and be gone at 2.5 s.
  EXPECT_NEAR(slider->value(), 0.42f, 0.02f);
  // On the first visit of a run the visible picture is the one with index 1, so "Promo2" is the
  // one that can be pressed.
  EXPECT_TRUE(harness.press("Promo2").reachedTarget());
  EXPECT_TRUE(UrlOpener::wasOpened("https://play.example.com/store/apps/details?id="));
  EXPECT_TRUE(Log::contains("Goto The URL"));
  harness.stepSeconds(1.2);
  EXPECT_EQ(scene(), "Loading");
  harness.stepSeconds(0.3);
  EXPECT_EQ(scene(), "MainSelection-AB1");
}

// Both kinds of loading screen run on real time: a time scale left at 0 (a paused panel of the
// scene before) must not hold the player on the screen.
TEST_F(LoadingScreens, BothKindsOfScreenGoOnWhileGameTimeIsStopped) {
  struct Case {
    const char* screen;
    const char* expected;
    double within;  // real seconds
  } cases[] = {
      {"Loading2", "LuckyWheel", 20},  // 100 bar steps (two frames each at 60 fps), 3 s, 10 s
      {"Loading", "MainSelection-AB1", 3},
  };
  for (const Case& c : cases) {
    harness.loadScene("Launch");
    GameManager::Instance().ScenetoLoad = "LuckyWheel";
    ASSERT_TRUE(harness.loadScene(c.screen));
    // Set after the screen has loaded, so the whole wait runs with game time stopped; it goes back
    // to 1 before the next row.
    harness.world().setTimeScale(0);
    EXPECT_TRUE(harness.stepUntil([&] { return scene() == c.expected; }, c.within)) << c.screen;
    harness.world().setTimeScale(1);
  }
}

TEST_F(LoadingScreens, AnEventCardStartsTheEventThroughLoading2) {
  harness.loadScene("MainSelection");
  harness.stepSeconds(5);  // the card shuffle deals its card
  ASSERT_TRUE(harness.press("CardShuffle/CardBtn").reachedTarget());
  EXPECT_EQ(GameManager::Instance().EventSelected, "Multi-Indian Princess-AB1");
  // The card hands its event over in stages: EventSelected first, ScenetoLoad within two frames,
  // then "Loading2", which reads ScenetoLoad and opens the event.
  harness.stepFrames(2);
  EXPECT_EQ(GameManager::Instance().ScenetoLoad, "Multi-Indian Princess-AB1");
  EXPECT_TRUE(GameManager::Instance().FromMainSelection);
  ASSERT_TRUE(harness.stepUntil([&] { return scene() == "Loading2"; }, 1));
  EXPECT_TRUE(harness.stepUntil([&] { return scene() == "Multi-Indian Princess-AB1"; }, 20));
}

}  // namespace
