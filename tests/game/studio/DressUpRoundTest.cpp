// The course of a visit: the description panels, the opponent search, the tabs and the two
// panels, finishing the look, the finished-look buttons, the coin counter and the hand-overs to
// the contest's components.
#include "engine/core/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "game/ads/AdManager.h"
#include "game/state/GameConstants.h"
#include "game/studio/Indications.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

// Drives the dress-up controller through simulated time and checks what the scene shows at chosen
// moments. A test loads a scene by name, calls the controller's operations directly, steps the
// harness clock, and then reads objects by path together with the controller's own state. Many
// steps are set just before or just after a delay ends, so changing a delay in the game means
// changing the step lengths here. Stored preferences and the GameManager singleton outlive a scene
// load, which lets a test prepare values before loading or compare two visits.
class RoundTest : public WardrobeTest {
 protected:
  // A missing object and an object without an animator both give a marker text instead of a crash,
  // so a wrong path shows up as a readable mismatch in the failing expectation.
  std::string state(const std::string& path) {
    GameObject* o = find(path);
    auto* a = o ? o->getComponent<Animator>() : nullptr;
    return a ? a->currentStateName() : "<no animator>";
  }
};

TEST_F(RoundTest, FreeDescriptionClosesItselfOnlyTheFirstTimeAndOpensTheDressPanel) {
  DressUp& d = load("Formal Princess");
  EXPECT_TRUE(shown("DescriptionPanel"));
  EXPECT_FALSE(shown("MainGrid"));
  h().stepSeconds(2.0);  // 0.6 s in, 1.5 s wait: not closed yet
  EXPECT_TRUE(shown("DescriptionPanel"));
  // This brings the total to 2.6 s, past the 2.1 s that the opening and the wait take together.
  h().stepSeconds(0.6);
  EXPECT_FALSE(shown("DescriptionPanel"));
  for (const char* o : {"MainGrid", "CoinsPanel", "Homebtn", "Scroller", "DressGrid", "DressItem"}) EXPECT_TRUE(shown(o)) << o;
  EXPECT_FALSE(shown("MakeUpItems"));
  EXPECT_TRUE(find("DressTab/Selected")->getComponent<ui::Image>()->enabled());

  // The second opening is given 4 s, well over the 2.1 s after which the first one closed, so a
  // repeated self-closing would be caught.
  d.DescriptionOpen();
  h().stepSeconds(4);
  EXPECT_TRUE(shown("DescriptionPanel")) << "the self-closing happens once per visit";
}

TEST_F(RoundTest, VersusPlayerNameIsDrawnOnceAndKept) {
  DressUp& d = load("Multi-Indian Princess-AB1");
  ASSERT_TRUE(Prefs::hasKey("MyId"));
  const std::string name = Prefs::getString("MyId");
  const auto& names = d.panels.MyId_Array;
  // The search covers the first fifteen entries only and needs an array of at least that length.
  // Getting the end of that range back means the stored name was not among them.
  EXPECT_NE(std::find(names.begin(), names.begin() + 15, name), names.begin() + 15);
  EXPECT_EQ(d.panels.MyId->text, name);
  load("Multi-Formal Princess-AB1");
  // The second visit is read through the instance pointer, because d still refers to the
  // controller of the first scene.
  EXPECT_EQ(DressUp::instance->panels.MyId->text, name);
  EXPECT_EQ(Prefs::getString("MyId"), name);
}

TEST_F(RoundTest, VersusStartRestoresTheThemesBackgroundExceptInTheFormalTheme) {
  struct Case {
    const char* scene;
    // A pointer to member lets a row name which of the GameManager's counters it sets.
    int GameManager::*counter;
    const char* expected;
  };
  const Case cases[] = {
      {"Multi-Indian Princess-AB1", &GameManager::BgCounterIndian, "bag/3"},
      {"Multi-Velmoran Princess-AB1", &GameManager::BgCounterVelmoran, "Velmoranbgs/3"},
      {"Multi-Egyption Princess-AB1", &GameManager::BgCounterEgypt, "egyptionBg/3"},
      {"Multi-Arabic Princess-AB1", &GameManager::BgCounterArabic, "ArabicBg/3"},
      {"Multi-Formal Princess-AB1", &GameManager::BgCounterFormal, "FormalBg/0"},
      {"Indian Princess", &GameManager::BgCounterIndian, "bag/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // The counter is set before the load because the background is restored when the scene starts.
    // The last row sets the Indian counter to 3 as well and still expects background 0, since a
    // free scene ignores it.
    GameManager::Instance().*c.counter = 3;
    load(c.scene);
    EXPECT_EQ(sprite("DressUpCanvas/Bg"), c.expected);
    // The backdrop is compared only in scenes that have a submitting panel.
    if (find("SubmittingPanel")) {
      EXPECT_EQ(sprite("SubmittingPanel/Backdrop"), c.expected);
    }
  }
}

TEST_F(RoundTest, OpponentSearchFlashesEightNamesThenPicksOneOfFourteen) {
  DressUp& d = load("Multi-Arabic Princess-AB1");
  h().stepSeconds(0.5);
  EXPECT_TRUE(GameManager::Instance().DescriptionBool) << "the description asks for the hand-over";
  EXPECT_TRUE(shown("OpponentCard"));
  d.CallIconCouroutin();
  // Four names have passed after 0.45 s and eight by 0.95 s, which fits one change about every 0.1
  // s. Stopping halfway between two changes keeps the count stable.
  h().stepSeconds(0.45);
  EXPECT_EQ(d.round.iconchangcounter, 4);
  // The counter is one ahead of the name on display: at 4 the text is entry 3.
  EXPECT_EQ(d.panels.Id->text, d.panels.Id_Array[3]);
  EXPECT_TRUE(shown("Connecting/Searching..."));
  h().stepSeconds(0.5);
  EXPECT_EQ(d.round.iconchangcounter, 8);
  EXPECT_FALSE(shown("Connecting/Searching..."));
  EXPECT_TRUE(shown("Connecting/Rival found!"));
  // These bounds are assertions, not expectations, because rr indexes the name and picture arrays
  // right below and a value out of range must end the test first.
  ASSERT_GE(d.round.rr, 0);
  ASSERT_LT(d.round.rr, 14);
  EXPECT_EQ(d.panels.Id->text, d.panels.Id_Array[size_t(d.round.rr)]);
  EXPECT_EQ(d.panels.Icon->sprite, d.panels.Icons_Array[size_t(d.round.rr)]);
  EXPECT_GE(d.round.bgno, 1);
  EXPECT_LE(d.round.bgno, 13);
  EXPECT_TRUE(shown("SceneOtherIcon")) << "the opponent is shown in the scene";

  d.VersesPanelOpen();
  EXPECT_TRUE(shown("VersesPanel"));
  EXPECT_FALSE(shown("DescriptionPanel"));
  EXPECT_EQ(d.panels.OtherversesID->text, d.panels.Id->text);
  // The same drawn index picks the portrait here, so this array has to keep the order of the names
  // and icons.
  EXPECT_EQ(d.panels.versesOtherImg->sprite, d.panels.versesOtherPics[size_t(d.round.rr)]);
}

TEST_F(RoundTest, VersesPanelShowsTheChosenAvatar) {
  struct Case {
    int picTrue, picNo;
    const char* expected;
  };
  // With PicTrue at 0 the stored number 5 is ignored and avatar 1 appears. With PicTrue at 1 the
  // number is used as it stands, so 12 gives avatar 12.
  for (const Case& c : {Case{0, 5, "Avatars/1"}, Case{1, 5, "Avatars/5"}, Case{1, 12, "Avatars/12"}}) {
    Prefs::setInt("PicTrue", c.picTrue);
    Prefs::setInt("PicNo", c.picNo);
    DressUp& d = load("Multi-Indian Princess-AB1");
    d.VersesPanelOpen();
    EXPECT_EQ(sprite("versesMyImg"), c.expected);
    EXPECT_TRUE(find("versesMyImg")->getComponent<ui::Image>()->enabled());
    EXPECT_FALSE(find("MyFrame")->getComponent<ui::Image>()->enabled());
  }
}

TEST_F(RoundTest, ClosingTheVersusDescriptionStartsTheClocksOncePerVisit) {
  DressUp& d = load("Multi-Velmoran Princess-AB1");
  h().stepSeconds(0.5);
  d.DescriptionCross();
  h().stepSeconds(0.5);
  EXPECT_TRUE(d.contest.ClockStarted);
  EXPECT_GE(d.contest.oppotime, 50);
  EXPECT_LE(d.contest.oppotime, 119);
  EXPECT_TRUE(shown("TimerObj"));
  EXPECT_TRUE(shown("DressGrid"));
  h().stepSeconds(1.5);
  // The value is read just before the description is reopened. The two half-second steps that
  // follow add up to one second, so a single running clock loses exactly 1, while a new draw or a
  // second clock would normally give another difference.
  const int oppotime = d.contest.oppotime;
  d.DescriptionOpen();
  h().stepSeconds(0.5);
  d.DescriptionCross();
  h().stepSeconds(0.5);
  EXPECT_EQ(d.contest.oppotime, oppotime - 1) << "the opponent's clock is neither drawn again nor doubled";
  // Minutes and seconds are folded into one number, so the check does not depend on how the clock
  // splits them: 118 is 1 minute and 58 seconds.
  EXPECT_EQ(d.contest.minute * 60 + d.contest.second, 120 - 2) << "one contest clock, two ticks in";
}

TEST_F(RoundTest, HandOverWithoutATargetLogsOneLine) {
  DressUp& d = loadToWardrobe("Indian Princess");
  // Loading may log lines of its own, and the count below must cover the hand-over alone.
  Log::clearHistory();
  d.handOver("NoSuchStep");
  const std::vector<std::string> lines = Log::history();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("[DressUp] NoSuchStep: no behaviour in this scene offers it"), std::string::npos);
  // An operation of the round's own table is found without a line.
  d.OkBtnClickCameraOn();
  h().stepSeconds(0.7);
  // The line from the failed hand-over is still in the history and would make the last check fail.
  Log::clearHistory();
  d.DoneBtn();
  // Scoring is handed over between 1.1 and 1.3 s after DoneBtn, so this step is long enough for
  // the look-up to have happened.
  h().stepSeconds(1.3);
  EXPECT_FALSE(Log::contains("no behaviour in this scene offers it"));
}

TEST_F(RoundTest, PanelSwitchGoesToTheMakeUpPanelAndBack) {
  DressUp& d = loadToWardrobe("Indian Princess");
  // One operation serves both directions: the first call opens the make-up panel and the second
  // returns to the dresses, with SwitchCount back at 0.
  d.SwitchMaingrid();
  EXPECT_TRUE(shown("MakeUpItems"));
  EXPECT_FALSE(shown("DressItem"));
  EXPECT_TRUE(shown("DressUpPanelBtn"));
  EXPECT_FALSE(shown("MakeUpPanelBtn"));
  EXPECT_EQ(state("Character"), "CharFaceZoom");
  EXPECT_TRUE(shown("HairGrid")) << "tab 7";
  EXPECT_FALSE(d.round.DressGridCheck);
  d.SwitchMaingrid();
  EXPECT_TRUE(shown("DressItem"));
  EXPECT_FALSE(shown("MakeUpItems"));
  EXPECT_EQ(state("Character"), "CharFaceZoomBack");
  EXPECT_TRUE(shown("DressGrid")) << "tab 16";
  EXPECT_FALSE(shown("HairGrid"));
  EXPECT_TRUE(d.round.DressGridCheck);
  EXPECT_EQ(d.round.SwitchCount, 0);
}

TEST_F(RoundTest, TabNumbersWithoutAGridLogAndLeaveTheTabsAlone) {
  DressUp& d = loadToWardrobe("Egyption Princess");
  // 15 and 17 are the neighbours of 16, the dress tab, so a range check that is off by one would
  // show here. -1 and 99 lie outside on either side.
  for (int n : {-1, 15, 17, 99}) {
    SCOPED_TRACE(n);
    // Without clearing, the history would carry the lines of earlier numbers into this pass.
    Log::clearHistory();
    d.MainSelectionButton(n);
    EXPECT_TRUE(shown("DressGrid"));
    EXPECT_TRUE(Log::contains("MainSelectionButton: no item grid for tab " + std::to_string(n)));
  }
  // A valid number after the rejected ones shows that the tabs still respond and that the old grid
  // and its highlight are switched off together.
  d.MainSelectionButton(7);
  EXPECT_FALSE(shown("DressGrid"));
  EXPECT_TRUE(shown("HairGrid"));
  EXPECT_FALSE(find("DressTab/Selected")->getComponent<ui::Image>()->enabled());
  EXPECT_TRUE(find("HairTab/Selected")->getComponent<ui::Image>()->enabled());
}

TEST_F(RoundTest, FreeFinishZoomsOutAndShowsTheFullBodyOnlyWhenDressed) {
  struct Case {
    const char* scene;
    const char* op;  // "" wears nothing
    int item;
    // Whether an item counts as dressed depends on the scene too: a top is enough in the Velmoran
    // scene but not in the Formal one, and a necklace alone is not enough.
    bool fullBody;
  };
  const Case cases[] = {
      {"Formal Princess", "", 0, false},
      {"Formal Princess", "DressChange", 2, true},
      {"Formal Princess", "NecklaceChange", 2, false},
      {"Velmoran Princess", "TopChange", 1, true},
      {"Formal Princess", "TopChange", 1, false},
      {"HighSchool Princess", "ShortDressesChange", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.op);
    // Loading again for each row keeps the clothes of the previous row out of this one.
    DressUp& d = loadToWardrobe(c.scene);
    if (*c.op) call(c.op, c.item);
    d.OkBtnClickCameraOn();
    // The finished-look grid is in this list too, because in a free round it appears only after
    // the zoom, as the check after 0.65 s shows.
    for (const char* o : {"MainGrid", "Scroller", "CoinsPanel", "Homebtn", "SemiFinalGrid"}) EXPECT_FALSE(shown(o)) << o;
    h().stepSeconds(0.65);
    EXPECT_TRUE(shown("SemiFinalGrid"));
    EXPECT_EQ(state("Character"), "CharacterZoomOut");
    EXPECT_EQ(state("MainObj"), c.fullBody ? "FullCharShow" : "Idle");
  }
}

TEST_F(RoundTest, VersusFinishCelebratesAtOnce) {
  DressUp& d = load("Multi-Indian Princess-AB1");
  // No time is stepped after this call, so everything below has to happen inside it, unlike the
  // free round with its delay.
  d.OkBtnClickCameraOn();
  EXPECT_TRUE(shown("SemiFinalGrid"));
  EXPECT_EQ(state("Character"), "CharacterZoomOut");
  EXPECT_TRUE(d.panels.SelectionMusic->isPlaying());
  EXPECT_TRUE(d.panels.confettiParticle->isPlaying());
  EXPECT_TRUE(d.panels.CelebrationSound->isPlaying());
}

TEST_F(RoundTest, DoneHandsOverToScoringAfterTheScoreAnimation) {
  DressUp& d = loadToWardrobe("Indian Princess");
  d.OkBtnClickCameraOn();
  h().stepSeconds(0.7);
  d.DoneBtn();
  EXPECT_EQ(state("MainCharacter"), "CharacterAnimScore");
  EXPECT_TRUE(shown("CoinsPanel"));
  // The two steps bracket the hand-over: scoring must not have begun at 1.1 s and must have begun
  // by 1.3 s.
  h().stepSeconds(1.1);
  EXPECT_FALSE(d.round.SubmitTrue);
  h().stepSeconds(0.2);
  EXPECT_TRUE(d.round.SubmitTrue);  // the controller's own scoring has started
  EXPECT_FALSE(shown("CoinsPanel"));
}

TEST_F(RoundTest, BackFromTheFinishedLookRestartsTheAdTimerAndReturnsToTheOpenPanel) {
  DressUp& d = loadToWardrobe("Indian Princess");
  d.SwitchMaingrid();  // the make-up panel is open
  // The timer is stopped and zeroed by hand so that the second spent on the finished look can
  // prove it stays still. Only BackBtnClicked may set it running again.
  AdManager::instance->StopTime();
  GameConstants::timeElapsed = 0;
  d.OkBtnClickCameraOn();
  h().stepSeconds(1);
  EXPECT_FLOAT_EQ(GameConstants::timeElapsed, 0);
  d.BackBtnClicked();
  EXPECT_FALSE(shown("SemiFinalGrid"));
  // The hair grid is expected rather than the dress grid, because the make-up panel was open when
  // the look was finished.
  for (const char* o : {"MainGrid", "Scroller", "CoinsPanel", "Homebtn", "HairGrid"}) EXPECT_TRUE(shown(o)) << o;
  EXPECT_EQ(state("Character"), "CharFaceZoom");
  h().stepSeconds(1);
  EXPECT_NEAR(GameConstants::timeElapsed, 1, 0.05);
}

TEST_F(RoundTest, CoinCounterShowsAtLeastTwoDigits) {
  load("Indian Princess");
  // The first element is spelled out as a pair to fix the element type; the braces after it
  // convert to that type.
  for (auto [coins, text] : {std::pair{0, "00"}, {5, "05"}, {42, "42"}, {1234, "1234"}}) {
    Prefs::setInt("TotalCoins", coins);
    // The label picks up a changed balance on a later frame, so one frame must pass before reading
    // it.
    h().stepFrames(1);
    EXPECT_EQ(h().text("CoinsAre").value_or(""), text);
  }
}

TEST_F(RoundTest, NextOpensTheStoredScene) {
  load("Indian Princess");
  GameManager::Instance().ScenetoLoad = "Formal Princess";
  DressUp::instance->Next();
  // The scene change is not expected to be complete when Next returns, so a few frames are stepped
  // first.
  h().stepFrames(3);
  EXPECT_EQ(SceneManager::of(h().world())->activeScene().name, "Formal Princess");
}

TEST_F(RoundTest, FirstTimeHintBlinksUntilItIsDismissed) {
  struct Case {
    int level, seen;
    bool shown;
  };
  // The hint needs level 1 and an unset seen flag together; each of the other rows breaks one of
  // the two.
  for (const Case& c : {Case{1, 0, true}, Case{0, 0, false}, Case{2, 0, false}, Case{1, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.seen));
    load("Indian Princess");
    Prefs::setInt("HintLevel", c.level);
    Prefs::setInt("HintSeen", c.seen);
    GameObject& hint = h().world().create("Hint");
    // The hint starts hidden, so finding it active after the first frame proves that the component
    // switched it on.
    hint.setActive(false);
    auto& indications = h().world().create("Indications").addComponent<Indications>();
    // The two keys and the object are assigned before the first frame is stepped, so the component
    // has them when it decides whether to show the hint.
    indications.LevelPref = "HintLevel";
    indications.IndicationPref = "HintSeen";
    indications.Indicator = hint;
    h().stepFrames(1);
    EXPECT_EQ(hint.activeSelf(), c.shown);
    if (!c.shown) continue;
    // The hint stays on for about 4 s and off for about 4 s. The extra 0.05 s keeps both checks
    // clear of the moment it flips.
    h().stepSeconds(4.05);
    EXPECT_FALSE(hint.activeSelf());
    h().stepSeconds(4);
    EXPECT_TRUE(hint.activeSelf());
    indications.SetValueOne();
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_EQ(Prefs::getInt("HintSeen"), 1);
    // At 4 s a phase, a blink left running would be in a visible phase about 18 s after the start,
    // so this wait would expose it.
    h().stepSeconds(10);
    EXPECT_FALSE(hint.activeSelf());
  }
}

}  // namespace
}  // namespace qv::test
