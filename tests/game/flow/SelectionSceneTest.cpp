#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/flow/FlowTestBuild.h"
#include "game/flow/SelectionScene.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// The flow build with empty stand-ins for the dress-up scenes the lists open.
HarnessDef listsBuild(const std::string& dir) {
  HarnessDef d = test::flowTestBuild(dir);
  // The old callback is copied into the closure before d.onLaunch is replaced; calling d.onLaunch
  // from inside would reach this lambda again. It runs first, and the empty scenes are then added
  // to what it registered.
  d.onLaunch = [launch = d.onLaunch](Harness& h) {
    launch(h);
    for (const char* scene : {"Indian Princess", "Formal Princess", "Multi-Egyption Princess-AB1"}) {
      h.scenes().registerScene(scene, [](World&) {});
    }
  };
  return d;
}

class EventLists : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clearHistory();
    harness.store().setInt("AppRate", 1);  // the rate-us prompt stays away
  }
  void visit(const char* scene) {
    ASSERT_TRUE(harness.loadScene(scene));
    harness.stepSeconds(1.1);  // the list has slid in
  }
  float x(const char* list) const { return harness.find(list)->transform().localPosition().x; }
  // A locked card still exists but its button is disabled, so openness is read from the button and
  // not from visibility.
  bool open(const std::string& card) const {
    return harness.find(card)->getComponent<ui::Button>()->isActiveAndEnabled();
  }
  bool shown(const std::string& path) const {
    GameObject* o = harness.find(path, true);
    return o && o->activeInHierarchy();
  }
  std::string scene() const { return harness.scenes().activeScene().name; }

  test::FlowTestResources resources;
  // Declared before harness, whose build needs this path.
  test::TempDir dir{"lists"};
  Harness harness{listsBuild(dir.path().string())};
};

TEST_F(EventLists, AnEventWhoseLevelKeyIsSetIsOpenOnEveryVisit) {
  struct Case {
    const char* scene;
    const char* card;
    const char* key;
  };
  const Case cases[] = {
      {"SelectionFreeMode", "Formal Princess", "FreeEvent3"},
      {"SelectionFreeMode", "HighSchool Princess", "FreeEvent6"},
      {"SelectionMultiEvents", "Multi-Egyption Princess-AB1", "ChallengeEvent4"},
      {"EventSelection-AB1", "Multi-Arabic Princess-AB1", "ChallengeEvent5"},
      {"EventSelection", "Multi-Formal Princess-AB1", "ChallengeEvent3"},
  };
  for (const Case& c : cases) {
    // The lock object under a card bears the name of its store key, as in "Formal
    // Princess/FreeEvent3".
    const std::string lock = std::string(c.card) + "/" + c.key;
    visit(c.scene);
    EXPECT_FALSE(open(c.card)) << c.card;
    EXPECT_TRUE(shown(lock)) << lock;
    harness.store().setInt(c.key, 1);
    // The scene is loaded twice with the key set, since the first load must not use the unlock up.
    for (int visitNo = 0; visitNo < 2; ++visitNo) {
      visit(c.scene);
      EXPECT_TRUE(open(c.card)) << c.card;
      EXPECT_FALSE(shown(lock)) << lock;
    }
  }
  visit("SelectionFreeMode");  // the first two events have no lock
  EXPECT_TRUE(open("Indian Princess"));
  EXPECT_TRUE(open("Velmoran Princess"));
}

TEST_F(EventLists, TheListSlidesInBeforeItCanBeScrolled) {
  ASSERT_TRUE(harness.loadScene("SelectionMultiEvents"));
  // Halfway through the slide the scroll view is still disabled, which keeps it from moving the
  // content while the slide does.
  harness.stepSeconds(0.5);
  auto* scroll = harness.find("EventScroll")->getComponent<ui::ScrollRect>();
  EXPECT_FALSE(scroll->enabled());
  harness.stepSeconds(0.6);
  EXPECT_TRUE(scroll->enabled());
  const Vec3 at = harness.find("EventScroll/Content")->transform().localPosition();
  EXPECT_NEAR(at.x, SelectionScene::kContentEnd.x, 1e-3);
  EXPECT_NEAR(at.y, SelectionScene::kContentEnd.y, 1e-3);
  harness.stepFrames(2);  // the enabled scroll view leaves it there
  EXPECT_NEAR(harness.find("EventScroll/Content")->transform().localPosition().y, SelectionScene::kContentEnd.y, 1e-3);
}

TEST_F(EventLists, BrowsingStopsAfterTwoStepsEachWay) {
  visit("SelectionFreeMode");
  const float start1 = x("Content1"), start2 = x("Content2");
  GameManager& session = GameManager::Instance();
  // The two counters add up to 4 and bound the browsing: right runs from 1 to 3 while left runs
  // from 3 to 1.
  EXPECT_EQ(session.RightCounter, 1);
  EXPECT_EQ(session.LeftCounter, 3);
  // press, Content1 offset after it, Content2 offset after it, right counter, left counter
  struct Step {
    const char* button;
    float offset1, offset2;
    int right, left;
  };
  // Each step moves the two lists 550 apart in opposite directions. The third Right press is
  // accepted but stays at -1100 and 1100 with counters 3 and 1; the third Left press likewise
  // stays at the start.
  const Step steps[] = {
      {"Right", -550, 550, 2, 2}, {"Right", -1100, 1100, 3, 1}, {"Right", -1100, 1100, 3, 1},
      {"Left", -550, 550, 2, 2},  {"Left", 0, 0, 1, 3},         {"Left", 0, 0, 1, 3},
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(harness.press(s.button).ok());
    harness.stepSeconds(0.15);
    EXPECT_NEAR(x("Content1") - start1, s.offset1, 1e-3) << s.button;
    EXPECT_NEAR(x("Content2") - start2, s.offset2, 1e-3) << s.button;
    EXPECT_EQ(session.RightCounter, s.right);
    EXPECT_EQ(session.LeftCounter, s.left);
  }
  EXPECT_TRUE(Log::contains("  Right Click  "));
  EXPECT_TRUE(Log::contains("  Left click  "));
  EXPECT_TRUE(Log::contains(" Sound Played is = "));
}

// Presses that come faster than a step's 0.1 s move: every counted one moves the lists a whole
// step, so where they come to rest always matches the counters, and no mix of quick and slow
// presses takes them out of their two steps' range.
TEST_F(EventLists, QuickPressesMoveTheListsAsFarAsTheCountersSay) {
  visit("SelectionFreeMode");
  const float start1 = x("Content1"), start2 = x("Content2");
  GameManager& session = GameManager::Instance();
  struct Press {
    const char* button;
    double then;  // seconds before the next press
  };
  // One round: two quick rights, three quick lefts, then right, left, right in a hurry.
  const Press round[] = {{"Right", 0.02}, {"Right", 0.15}, {"Left", 0.02}, {"Left", 0.02}, {"Left", 0.15},
                         {"Right", 0.02}, {"Left", 0.03}, {"Right", 0.15}};
  for (int r = 0; r < 4; ++r) {
    for (const Press& p : round) {
      ASSERT_TRUE(harness.press(p.button).ok());
      for (double t = 0; t < p.then; t += 1.0 / 60) {
        harness.stepFrames(1);
        ASSERT_GE(x("Content1") - start1, -1100 - 1e-3) << "round " << r;
        ASSERT_LE(x("Content1") - start1, 1e-3) << "round " << r;
      }
    }
    harness.stepSeconds(0.15);
    const float steps = static_cast<float>(session.RightCounter - 1);
    EXPECT_NEAR(x("Content1") - start1, -550 * steps, 1e-3) << "round " << r;
    EXPECT_NEAR(x("Content2") - start2, 550 * steps, 1e-3) << "round " << r;
  }
  EXPECT_EQ(session.RightCounter, 2);
  EXPECT_EQ(session.LeftCounter, 2);
}

TEST_F(EventLists, ACardRecordsThePickAndOpensItsEvent) {
  visit("SelectionFreeMode");
  ASSERT_TRUE(harness.press("Indian Princess").ok());
  GameManager& session = GameManager::Instance();
  EXPECT_TRUE(session.PopOnHandler);
  EXPECT_EQ(session.EventNo, 1);
  EXPECT_EQ(session.ScenetoLoad, "Indian Princess");
  // The press only asks for the scene; it is active one frame later.
  harness.stepFrames(1);
  EXPECT_EQ(scene(), "Indian Princess");
}

TEST_F(EventLists, ALockedEventIsBoughtWithItsPriceAndThenOpens) {
  // Formal costs 500, as the hub's Formal card does.
  harness.store().setInt("TotalCoins", 499);
  visit("SelectionFreeMode");
  ASSERT_TRUE(harness.press("Formal Princess/FreeEvent3").ok());
  EXPECT_TRUE(shown("FreeEvent3/NotEnough"));
  EXPECT_EQ(harness.store().getInt("TotalCoins"), 499);
  EXPECT_FALSE(harness.store().hasKey("FreeEvent3"));

  harness.store().setInt("TotalCoins", 500);
  ASSERT_TRUE(harness.press("Formal Princess/FreeEvent3").ok());
  EXPECT_EQ(harness.store().getInt("TotalCoins"), 0);
  EXPECT_EQ(harness.store().getInt("FreeEvent3"), 1);
  ASSERT_TRUE(harness.press("Formal Princess").ok());
  harness.stepFrames(1);
  EXPECT_EQ(scene(), "Formal Princess");
  visit("SelectionFreeMode");
  EXPECT_TRUE(open("Formal Princess"));
}

TEST_F(EventLists, ALockTooDearForTheBalanceBringsTheUnlockOfferOnceItsMarkHasShown) {
  // Formal costs 500; the offer follows the refusal unless the lock is bought before it is due.
  struct Case {
    const char* what;
    bool boughtMeanwhile;
    bool offered;
  };
  for (const Case c : {Case{"refused", false, true}, Case{"bought before the offer", true, false}}) {
    harness.store().setInt("TotalCoins", 499);
    harness.store().deleteKey("FreeEvent3");
    visit("SelectionFreeMode");
    ASSERT_TRUE(harness.press("Formal Princess/FreeEvent3").ok());
    harness.stepSeconds(SelectionScene::kOfferDelay - 0.1);
    EXPECT_FALSE(shown("HalfPopup")) << c.what << ": the not-enough mark has its moment first";
    if (c.boughtMeanwhile) {
      harness.store().setInt("TotalCoins", 500);
      ASSERT_TRUE(harness.press("Formal Princess/FreeEvent3").ok());
    }
    harness.stepSeconds(0.2);
    EXPECT_EQ(shown("HalfPopup"), c.offered) << c.what;
  }
}

TEST_F(EventLists, HomeMultiThePopupsAndTheBackKey) {
  visit("SelectionFreeMode");
  for (const char* popup : {"FullPopup", "HalfPopup", "RatePopup"}) {
    // The popups are switched on directly, so this covers only their closing and not what brings
    // them up.
    harness.find(popup, true)->setActive(true);
    harness.stepSeconds(2.6);  // the offer's cross comes late
    ASSERT_TRUE(harness.press(std::string(popup) + "/Window/Close").ok());
    EXPECT_FALSE(shown(popup)) << popup;
  }
  ASSERT_TRUE(harness.press("Multi").ok());
  harness.stepFrames(1);
  EXPECT_EQ(scene(), "SelectionMultiEvents");
  // The newly opened list gets its slide-in time before Home is pressed.
  harness.stepSeconds(1.1);
  ASSERT_TRUE(harness.press("Home").ok());
  harness.stepFrames(1);
  EXPECT_EQ(scene(), "MainSelection");
  visit("EventSelection-AB1");
  harness.back();
  harness.stepFrames(1);
  EXPECT_EQ(scene(), "MainSelection");
}

TEST_F(EventLists, TheCharacterCardsSlideInAndTheOfferShowsItsCrossLater) {
  ASSERT_TRUE(harness.loadScene("SelectionMultiEvents"));
  harness.stepSeconds(0.45);
  // The two cards end as mirror images, at -190 and 190, within 0.45 s.
  EXPECT_NEAR(harness.find("VersusGirls/Player")->transform().localPosition().x, -190, 1e-3);
  EXPECT_NEAR(harness.find("VersusGirls/Rival")->transform().localPosition().x, 190, 1e-3);

  visit("SelectionFreeMode");
  GameObject& offer = *harness.find("HalfPopup", true);
  offer.setActive(true);
  // The delay runs from activating the offer: no cross at 2.4 s, a cross at 2.6 s.
  harness.stepSeconds(2.4);
  EXPECT_FALSE(shown("HalfPopup/Window/Close"));
  harness.stepSeconds(0.2);
  EXPECT_TRUE(shown("HalfPopup/Window/Close"));
}

}  // namespace
