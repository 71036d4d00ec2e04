// The versus description panels (the cards sliding in, the bars' draws, the hand-over to the
// opponent search), the free round's self-closing tip, the pop-in helper and the layout switches.
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/store/Prefs.h"
#include "game/description/AbTestCheck.h"
#include "game/description/ChestBoxAB1.h"
#include "game/description/DesciptionPanelOpen.h"
#include "game/description/MultiDescriptionPanel.h"
#include "game/description/MultiDescriptionPanelABTest.h"
#include "game/description/SelectionAb_Test.h"
#include "game/effects/CutainsMove.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

// A bar that cannot be read gives -1, which no expected fill equals, so a wrong path fails instead
// of passing as an empty bar.
float fillAt(Harness& h, const std::string& path) { return h.fill(path).value_or(-1); }

class VersusDescriptionTest : public WardrobeTest {};

// The player's bar is rounds played out of 7, with 0.05 standing in for no rounds at all. For 3
// rounds that is about 0.43, and the opponent is drawn 0.1 to 0.2 higher, between 0.53 and 0.63. A
// full bar leaves no room ahead, so after 7 rounds the opponent may land anywhere from 0.1 to 0.9.
TEST_F(VersusDescriptionTest, BarsShowThePlayersRoundsAndAnOpponentJustAhead) {
  struct Case {
    int played;
    float mine;
    float otherLow, otherHigh;
  };
  const Case cases[] = {
      {0, 0.05f, 0.1f, 0.2f},
      {3, 3 / 7.f, 3 / 7.f + 0.1f, 3 / 7.f + 0.2f},
      {7, 1.f, 0.1f, 0.9f},
  };
  for (const Case& c : cases) {
    // The opponent's value is random, so each case is played with four fixed seeds: the range is
    // tried more than once, and a failure can be repeated from the seed in the trace.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE("played " + std::to_string(c.played) + ", seed " + std::to_string(seed));
      // The count has to be stored before the scene loads and the panel plays, and the seed has to
      // be set before the time is stepped in which the opponent's value is drawn.
      Prefs::setInt("MultiLevelPlayed", c.played);
      load("Multi-Velmoran Princess-AB1");
      Random::seed(seed);
      h().stepSeconds(5);
      MultiDescriptionPanelABTest* panel = MultiDescriptionPanelABTest::instance;
      ASSERT_NE(panel, nullptr);
      EXPECT_NEAR(fillAt(h(), "ABTest/MyCard/Bar/Fill"), c.mine, 1e-4);
      // The small slack on both ends only absorbs float rounding at the edges of the range.
      EXPECT_GE(panel->OtherVlue, c.otherLow - 1e-5);
      EXPECT_LE(panel->OtherVlue, c.otherHigh + 1e-5);
      EXPECT_NEAR(fillAt(h(), "ABTest/OpponentCard/Bar/Fill"), panel->OtherVlue, 1e-4);
      EXPECT_EQ(fillAt(h(), "Standard/MyCard/Bar/Fill"), 0.f) << "the hidden standard layout stays empty";
      EXPECT_TRUE(shown("ABTest/VS"));
      EXPECT_EQ(find("ABTest/VS")->transform().localPosition(), (Vec3{0, -149, 0}));
    }
  }
}

// DescriptionBool is the hand-over signal: it stays true while the cards slide and turns false
// when the opponent search may begin. The test reads it at 2 s, during the slide, and at 3 s, when
// the cards must rest at mirrored places, 227.4 to each side of the middle.
TEST_F(VersusDescriptionTest, CardsSlideInBeforeTheSearchStartsAndItStartsOnce) {
  DressUp& d = load("Multi-Arabic Princess-AB1");
  EXPECT_FALSE(shown("Versus/Standard"));
  h().stepSeconds(2.0);  // the card is in at 0.4 s, the cards start 1.2 s later
  EXPECT_TRUE(GameManager::Instance().DescriptionBool) << "no hand-over while the cards slide";
  EXPECT_EQ(d.round.iconchangcounter, 0);
  EXPECT_FALSE(shown("ABTest/Connecting"));
  h().stepSeconds(1.0);
  EXPECT_FALSE(GameManager::Instance().DescriptionBool);
  EXPECT_TRUE(shown("ABTest/Connecting"));
  EXPECT_EQ(find("ABTest/MyCard")->transform().localPosition(), (Vec3{-227.4f, -117, 0}));
  EXPECT_EQ(find("ABTest/OpponentCard")->transform().localPosition(), (Vec3{227.4f, -117, 0}));
  EXPECT_EQ(find("ABTest/OpponentCard/NamePlate")->transform().localPosition(), (Vec3{-1, -205, 0}));
  EXPECT_EQ(find("ABTest/OpponentCard/Bar")->transform().localPosition(), (Vec3{-4, -295, 0}));
  // The search has started by now but has not ended, so the rival's icon must still be off. It is
  // checked again 1.5 s later.
  EXPECT_FALSE(d.panels.SceneOtherIcon->activeSelf());
  h().stepSeconds(1.5);
  EXPECT_TRUE(d.panels.SceneOtherIcon->activeSelf()) << "the search found the rival and shows her";

  // Opened again, the panel plays again but hands over no second time: no second search.
  d.panels.SceneOtherIcon->setActive(false);
  // Switching the panel off first makes DescriptionOpen show it afresh. The 5 s that follow are
  // longer than the 4.5 s after which the rival was showing the first time, so a second search
  // would have had time to bring the icon back.
  d.panels.DescriptionPanel->setActive(false);
  d.DescriptionOpen();
  h().stepSeconds(5);
  EXPECT_FALSE(d.panels.SceneOtherIcon->activeSelf());
  EXPECT_FALSE(GameManager::Instance().DescriptionBool);
}

// PicNo counts only when PicTrue is 1: with PicNo at 4 in both cases, PicTrue 0 still gives the
// first avatar. The default photo holds the place until the chosen picture is put in, so it is
// checked right after loading and again at 1.8 s.
TEST_F(VersusDescriptionTest, CardShowsTheChosenAvatar) {
  struct Case {
    int picTrue, picNo;
    const char* expected;
  };
  for (const Case& c : {Case{0, 4, "Avatars/1"}, Case{1, 4, "Avatars/4"}}) {
    Prefs::setInt("PicTrue", c.picTrue);
    Prefs::setInt("PicNo", c.picNo);
    load("Multi-Indian Princess-AB1");
    EXPECT_TRUE(shown("ABTest/MyCard/Portrait/MyDefaultPhoto"));
    h().stepSeconds(1.8);
    EXPECT_EQ(sprite("ABTest/MyCard/Portrait/MyPhoto"), c.expected);
    EXPECT_TRUE(find("ABTest/MyCard/Portrait/MyPhoto")->getComponent<ui::Image>()->enabled());
    EXPECT_FALSE(shown("ABTest/MyCard/Portrait/MyDefaultPhoto"));
  }
}

TEST_F(VersusDescriptionTest, FreeRoundsTipClosesItselfThreeSecondsAfterItOpens) {
  DressUp& d = loadToWardrobe("Velmoran Princess");
  ASSERT_TRUE(h().press("MainGrid/HelpBtn").reachedTarget());
  EXPECT_TRUE(shown("SimpleDescription"));
  h().stepSeconds(2.9);
  EXPECT_TRUE(shown("SimpleDescription"));
  // 3.7 s have passed since the press, just beyond the 3 s wait plus the 0.6 s of closing.
  h().stepSeconds(0.8);  // closing: 0.6 s
  EXPECT_FALSE(shown("SimpleDescription"));
  EXPECT_EQ(d.panels.SimpleDescription.get(), find("SimpleDescription"));
}

// A panel on a bare canvas, built by `build`; returns the object "Panel".
class DescriptionPartsTest : public ::testing::Test {
 protected:
  void SetUp() override { GameManager::ResetForLaunch(); }
  // Loads a new scene under a fresh name, since one test may call this several times on the same
  // harness. The panel is switched to `active` only after `build` has added its parts. The frame
  // stepped at the end lets the new components start, and the returned panel belongs to this
  // scene, so take the new one after each call.
  GameObject& scene(const std::function<void(World&, GameObject&)>& build, bool active = true) {
    const std::string name = "Parts" + std::to_string(++scenes_);
    harness.scenes().registerScene(name, [build, active](World& world) {
      GameObject& c = scenes::canvas(world, "Canvas");
      GameObject& panel = world.create("Panel", &c);
      build(world, panel);
      panel.setActive(active);
    });
    harness.loadScene(name);
    harness.stepFrames(1);
    return *harness.find("Panel", true);
  }
  float timeScale() { return harness.world().time().timeScale; }

  Harness harness;
  int scenes_ = 0;
};

// Standard layout: two cards with three children each, a badge and two bars.
void standardPanel(World& world, GameObject& panel) {
  auto& p = panel.addComponent<MultiDescriptionPanel>();
  auto cardOf = [&](const char* name) -> GameObject& {
    GameObject& card = world.create(name, &panel);
    // Far above the resting height of -117, so a card found there later must have been moved by
    // the panel.
    card.transform().setLocalPosition({0, 900, 0});
    for (const char* child : {"Picture", "Name", "Bar"}) world.create(child, &card);
    return card;
  };
  p.MyPanel = cardOf("Mine");
  p.OtherPanel = cardOf("Other");
  p.Vrs = world.create("Vrs", &panel);
  p.MyBar = scenes::fillBar(world, panel, {.name = "MyBar"});
  p.OtherBar = scenes::fillBar(world, panel, {.name = "OtherBar"});
}

TEST_F(DescriptionPartsTest, StandardLayoutBouncesTheCardsInAndLogsTheOpponentsValue) {
  // No dress-up round runs in this scene to raise the flag, so the test does it itself; otherwise
  // there would be no change to false to wait for.
  GameManager::Instance().DescriptionBool = true;
  GameObject& panel = scene(standardPanel);
  harness.stepSeconds(1.4);
  EXPECT_TRUE(GameManager::Instance().DescriptionBool) << "hands over only when the opponent's card is in";
  harness.stepSeconds(0.2);
  EXPECT_FALSE(GameManager::Instance().DescriptionBool);
  // The hand-over comes between 1.4 and 1.6 s, and the extra time lets the bounce settle before
  // exact positions are compared.
  harness.stepSeconds(0.6);
  auto at = [&](const char* path) { return harness.find(path, true)->transform().localPosition(); };
  EXPECT_EQ(at("Panel/Mine"), (Vec3{-211.4f, -117, 0}));
  EXPECT_EQ(at("Panel/Other"), (Vec3{199.4f, -117, 0}));
  EXPECT_EQ(at("Other/Name"), (Vec3{-1, -205, 0}));
  EXPECT_EQ(at("Mine/Bar"), (Vec3{-4, -280, 0}));
  EXPECT_EQ(at("Panel/Vrs"), (Vec3{0, -149, 0}));

  // The stored count is changed and the log cleared after the panel has already played once, so
  // the fills and the logged value below come from the direct BarFillingToshow call.
  Prefs::setInt("MultiLevelPlayed", 3);
  Log::clearHistory();
  MultiDescriptionPanel* p = panel.getComponent<MultiDescriptionPanel>();
  ASSERT_EQ(MultiDescriptionPanel::instance, p);
  p->BarFillingToshow();
  harness.stepSeconds(1.1);
  EXPECT_NEAR(harness.fill("MyBar").value_or(-1), 3 / 7.f, 1e-4);
  EXPECT_NEAR(harness.fill("OtherBar").value_or(-1), p->OtherVlue, 1e-4);
  // The opponent's value is random, so only its start is matched, which holds for values from 0 up
  // to just under 1.
  EXPECT_TRUE(Log::contains("OTHER VALUE 0."));
}

// Once the card is in, the game runs at a hundredth of its speed, and something has to set it back
// to 1. Two cases do that by hiding the panel or by calling DisablePop; the third hides the panel
// while the card is still growing.
TEST_F(DescriptionPartsTest, PopInSlowsTheGameUntilTheHelperIsSwitchedOff) {
  auto popIn = [](World& world, GameObject& panel) {
    GameObject& card = world.create("Card", &panel);
    card.transform().setLocalScale({0, 0, 1});
    panel.addComponent<DesciptionPanelOpen>().Levebtn = world.create("Leave");
  };
  enum class Off { Disable, DisablePop, DisableEarly };
  for (Off off : {Off::Disable, Off::DisablePop, Off::DisableEarly}) {
    SCOPED_TRACE(int(off));
    GameObject& panel = scene(popIn);
    EXPECT_FALSE(harness.find("Leave", true)->activeSelf());
    if (off == Off::DisableEarly) {
      harness.stepSeconds(0.3);
      panel.setActive(false);
      // Waits past the moment when the card would have been in, to show that the interrupted
      // pop-in does not slow the game later.
      harness.stepSeconds(1);
      EXPECT_EQ(timeScale(), 1.f) << "a card that never came in leaves the speed alone";
      continue;
    }
    harness.stepSeconds(0.7);
    // The pop-in sets all three axes: z started at 1 and ends at 0.95 like the others.
    EXPECT_EQ(harness.find("Card", true)->transform().localScale(), (Vec3{0.95f, 0.95f, 0.95f}));
    EXPECT_FLOAT_EQ(timeScale(), 0.01f);
    if (off == Off::Disable) panel.setActive(false);
    else panel.getComponent<DesciptionPanelOpen>()->DisablePop();
    EXPECT_EQ(timeScale(), 1.f);
  }
}

// AbTestCheck turns the stored 0 into 1 and swaps the old panel for the new one. SelectionAb_Test
// shows its test layout for a stored 1 alone; 0 and 2 both give the default one.
TEST_F(DescriptionPartsTest, LayoutSwitches) {
  GameManager::Instance().VelmoranABTest = 0;
  scene([](World& world, GameObject& panel) {
    auto& check = panel.addComponent<AbTestCheck>();
    check.OldPanel = world.create("Old", &panel);
    check.AbtestPanel = world.create("AbTest", &panel);
    check.AbtestPanel->setActive(false);
  });
  EXPECT_EQ(GameManager::Instance().VelmoranABTest, 1);
  EXPECT_TRUE(harness.find("AbTest", true)->activeSelf());
  EXPECT_FALSE(harness.find("Old", true)->activeSelf());
  scene([](World&, GameObject& panel) { panel.addComponent<AbTestCheck>(); });  // nothing set: no fault

  for (int stored : {0, 1, 2}) {
    SCOPED_TRACE(stored);
    // Stored before the scene is built, because the switch makes its choice while the scene
    // starts.
    Prefs::setInt("GameScenario", stored);
    scene([](World& world, GameObject& panel) {
      auto& s = panel.addComponent<SelectionAb_Test>();
      s.default_Selection = world.create("Default", &panel);
      s.abtest_Selection = world.create("Abtest", &panel);
    });
    EXPECT_EQ(harness.find("Abtest", true)->activeSelf(), stored == 1);
    EXPECT_EQ(harness.find("Default", true)->activeSelf(), stored != 1);
  }
}

// The curtains are given no link to the box in this scene, so the static ChestBoxAB1::instance is
// checked first. The event is then called by its name, as an animation would do, and it must turn
// on the box's Animator, which was built switched off.
TEST_F(DescriptionPartsTest, CurtainsOpenTheChestBox) {
  scene([](World& world, GameObject& panel) {
    GameObject& box = world.create("Box", &panel);
    box.addComponent<Animator>().setEnabled(false);
    panel.addComponent<ChestBoxAB1>().ChestBox = box;
    world.create("Curtains", &panel).addComponent<CutainsMove>();
  });
  ASSERT_NE(ChestBoxAB1::instance, nullptr);
  EXPECT_FALSE(harness.find("Box", true)->getComponent<Animator>()->enabled());
  EXPECT_TRUE(harness.find("Curtains", true)->getComponent<CutainsMove>()->call("ChestBoxOn"));
  EXPECT_TRUE(harness.find("Box", true)->getComponent<Animator>()->enabled());
}

}  // namespace
}  // namespace qv::test
