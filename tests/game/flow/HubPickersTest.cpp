#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/BoxAnimSelection.h"
#include "game/flow/CardsShuffle.h"
#include "game/flow/DemoPosition.h"
#include "game/flow/FlowTestBuild.h"
#include "game/studio/DressUpTheme.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// The hub's events: every theme's versus scene, in the theme table's order.
const std::vector<std::string> kEvents = [] {
  std::vector<std::string> events;
  for (const DressUpThemeRow& t : kDressUpThemes) events.emplace_back(t.versusScene);
  return events;
}();

// The flow build with empty stand-ins for the events' dress-up scenes.
HarnessDef pickersBuild(const std::string& dir) {
  HarnessDef d = test::flowTestBuild(dir);
  d.onLaunch = [launch = d.onLaunch](Harness& h) {
    launch(h);
    for (const std::string& scene : kEvents) h.scenes().registerScene(scene, [](World&) {});
  };
  return d;
}

class HubPickers : public ::testing::Test {
 protected:
  void SetUp() override { harness.store().setInt("AppRate", 1); }
  // Opens the standard hub with "FirstCheck" as given and lets the box and the shuffle finish.
  void open(int firstCheck) {
    harness.store().setInt("FirstCheck", firstCheck);
    ASSERT_TRUE(harness.loadScene("MainSelection"));
    harness.stepSeconds(5);
  }
  // Gives -1 for an unknown name, so a wrong event shows up as a mismatch in the compared list
  // instead of passing as entry 0.
  int entryOf(const std::string& event) const {
    for (size_t i = 0; i < kEvents.size(); ++i) {
      if (kEvents[i] == event) return static_cast<int>(i);
    }
    return -1;
  }
  bool shown(const char* path) const {
    GameObject* o = harness.find(path, true);
    return o && o->activeInHierarchy();
  }
  std::string picture(const char* path) const {
    return harness.find(path, true)->getComponent<ui::Image>()->sprite->name;
  }

  test::FlowTestResources resources;
  test::TempDir dir{"pickers"};
  Harness harness{pickersBuild(dir.path().string())};
};

TEST_F(HubPickers, BeforeAVersusRoundIsFinishedTheBoxAndTheShufflePickTheFirstEvent) {
  // Four visits, because one random draw out of five could also land on the first event by luck.
  for (int visit = 0; visit < 4; ++visit) {
    open(0);
    EXPECT_EQ(harness.find("BoxSelection")->getComponent<BoxAnimSelection>()->SceneNo, 1);
    EXPECT_TRUE(shown("BoxSelection/Card1"));
    EXPECT_TRUE(shown("BoxStart"));
    EXPECT_EQ(GameManager::Instance().EventSelected, kEvents[0]);  // the shuffle dealt last
    EXPECT_EQ(picture("CardShuffle/CardBtn"), "UI/Card/Indian");
    EXPECT_FALSE(shown("ShuffleAgain"));
    EXPECT_EQ(GameManager::Instance().SceneSeq, 0);
  }
}

TEST_F(HubPickers, AfterAVersusRoundTheBoxDrawsOneToFive) {
  const int events = int(kEvents.size());
  std::set<int> drawn;
  for (int visit = 0; visit < 40; ++visit) {
    open(1);
    const int sceneNo = harness.find("BoxSelection")->getComponent<BoxAnimSelection>()->SceneNo;
    ASSERT_GE(sceneNo, 1);
    ASSERT_LE(sceneNo, events);
    drawn.insert(sceneNo);
    EXPECT_TRUE(shown(("BoxSelection/Card" + std::to_string(sceneNo)).c_str()));
    EXPECT_TRUE(Log::contains("Scene is   " + kEvents[static_cast<size_t>(sceneNo - 1)]));
  }
  EXPECT_EQ(drawn.size(), kEvents.size());
}

TEST_F(HubPickers, AfterAVersusRoundTheShuffleRotatesOneToFourThenZero) {
  std::vector<int> dealt;
  open(1);
  dealt.push_back(entryOf(GameManager::Instance().EventSelected));
  EXPECT_TRUE(shown("ShuffleAgain"));
  const int events = int(kEvents.size());
  for (int again = 0; again < events; ++again) {
    ASSERT_TRUE(harness.press("ShuffleAgain").ok());
    EXPECT_FALSE(harness.find("ShuffleAgain")->getComponent<ui::Button>()->interactable());
    harness.stepSeconds(1.3);
    dealt.push_back(entryOf(GameManager::Instance().EventSelected));
    EXPECT_EQ(picture("CardShuffle/CardBtn"), picture("CardShuffle/LastCard"));
  }
  std::vector<int> rotation;  // 1, 2, 3, 4, 0, 1 for five events
  for (int k = 0; k <= events; ++k) rotation.push_back((k + 1) % events);
  EXPECT_EQ(dealt, rotation);
  open(1);  // the rotation lasts for the run
  EXPECT_EQ(entryOf(GameManager::Instance().EventSelected), 2);
}

TEST_F(HubPickers, AThumbnailChoosesAnotherEventForTheBox) {
  open(0);
  ASSERT_TRUE(harness.press("Change4").ok());
  EXPECT_EQ(GameManager::Instance().EventSelected, kEvents[3]);
  EXPECT_TRUE(shown("Glow4"));
  EXPECT_FALSE(shown("Glow1"));
  // The thumbnail of the chosen event is hidden while its glow shows, so the next choice has to go
  // through another one.
  EXPECT_FALSE(shown("Change4"));
  ASSERT_TRUE(harness.press("Change2").ok());
  EXPECT_TRUE(shown("Glow2"));
  EXPECT_FALSE(shown("Glow4"));
  EXPECT_EQ(GameManager::Instance().EventSelected, kEvents[1]);
}

// Both pickers write the one chosen event; each Play button (and the dealt card) starts what its
// own picker shows, whichever picker wrote last.
TEST_F(HubPickers, EachPlayButtonStartsWhatItsOwnPickerShows) {
  struct Case {
    int firstCheck;
    const char* thumbnail;  // the box's choice, made after the first deal
    bool dealAgain;         // the shuffle deals again after it, so it writes last
    const char* play;
    int started;  // the entry that must load
  };
  const Case cases[] = {
      {0, "Change4", false, "ShuffleStart", 0},
      {0, "Change4", false, "CardShuffle/CardBtn", 0},
      {0, "Change3", false, "BoxStart", 2},
      {1, "Change5", true, "BoxStart", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.play);
    open(c.firstCheck);
    ASSERT_TRUE(harness.press(c.thumbnail).ok());
    if (c.dealAgain) {
      ASSERT_TRUE(harness.press("ShuffleAgain").ok());
      harness.stepSeconds(1.3);
      ASSERT_NE(GameManager::Instance().EventSelected, kEvents[static_cast<size_t>(c.started)]) << "the shuffle wrote last";
    }
    ASSERT_TRUE(harness.press(c.play).ok());
    harness.stepFrames(2);
    // The dealt card goes through the loading scene, the Play buttons straight to the event.
    EXPECT_EQ(GameManager::Instance().ScenetoLoad, kEvents[static_cast<size_t>(c.started)]);
    if (std::string(c.play) != "CardShuffle/CardBtn") {
      EXPECT_EQ(harness.scenes().activeScene().name, kEvents[static_cast<size_t>(c.started)]);
    }
  }
}

TEST_F(HubPickers, TheNineCardsGatherThenDealOutToAPermutationOfTheirSlots) {
  ASSERT_TRUE(harness.loadScene("MainSelection"));
  harness.stepFrames(1);
  DemoPosition& deal = *harness.find("CardShuffle/Deck")->getComponent<DemoPosition>();
  // Nine distinct whole numbers with 0 as the lowest and 8 as the highest can only be 0 to 8, each
  // once.
  std::set<int> slots(deal.Cards_Numbers.begin(), deal.Cards_Numbers.end());
  EXPECT_EQ(slots.size(), 9u);
  EXPECT_EQ(*slots.begin(), 0);
  EXPECT_EQ(*slots.rbegin(), 8);
  harness.stepSeconds(3.05);  // 2 s wait + 1 s gathering
  for (auto& card : deal.Cards_Array) {
    EXPECT_NEAR(card.get()->transform().localPosition().x, -12, 1e-3);
    EXPECT_NEAR(card.get()->transform().localPosition().y, -82, 1e-3);
  }
  harness.stepSeconds(1.8);  // 0.8 s more waiting and 1 s dealing
  for (size_t i = 0; i < deal.Cards_Array.size(); ++i) {
    // Cards_Numbers maps a card to its slot: card i must end at the position with index
    // Cards_Numbers[i], not at position i.
    const Vec3 to = deal.Position_Card_Array[static_cast<size_t>(deal.Cards_Numbers[i])];
    EXPECT_NEAR(deal.Cards_Array[i].get()->transform().localPosition().x, to.x, 1e-3) << i;
    EXPECT_NEAR(deal.Cards_Array[i].get()->transform().localPosition().y, to.y, 1e-3) << i;
  }
}

}  // namespace
