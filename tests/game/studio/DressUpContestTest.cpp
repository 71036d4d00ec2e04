// The versus contest: the contest clock, its pause by pop-ups, its end and the extra time, the
// offer's own countdown, the opponent's clock, the submission with its checks and the wait, the
// winner display with the figures' moves, and the round's end.
#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/analytics/AppMetrica_Calling.h"
#include "game/contest/Congo.h"
#include "game/contest/popupopen.h"
#include "game/studio/UnlockPanelOpen.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

// Drives whole versus rounds through the dressing scene. Simulated time is stepped around the
// one-second ticks, so the fractions in the waits decide on which side of a tick a check falls.
class ContestTest : public WardrobeTest {
 protected:
  // A test may install a sender that refers to its own local variables. It has to be removed
  // before the next test, or an event sent there would use variables that no longer exist.
  void TearDown() override { AppMetrica_Calling::setSender({}); }

  // A versus round whose description has just closed: both clocks run, the contest clock from
  // 2:00, its ticks 0.05 s before each whole second stepped from here.
  DressUp& startRound(const std::string& scene = "Multi-Velmoran Princess-AB1") {
    DressUp& d = load(scene);
    d.DescriptionCross();
    h().stepSeconds(0.45);
    EXPECT_TRUE(d.contest.ClockStarted);
    return d;
  }
  void pass(double seconds) { h().stepSeconds(seconds); }
  // Joins both fields into seconds, so 1:30 gives 90 and differences can be taken across a minute.
  static int left(const DressUp& d) { return d.contest.minute * 60 + d.contest.second; }
  std::string text(const std::string& path) {
    GameObject* o = find(path);
    auto* t = o ? o->getComponent<ui::Text>() : nullptr;
    // A missing object or component yields a marker text, so a comparison fails with a readable
    // message instead of a null access.
    return t ? t->text : "<no text>";
  }
  std::string clock() { return text("TimerObj/Min") + ":" + text("TimerObj/sec"); }
  std::string waitClock() { return text("PanelForWait/Window/Clock/WaitMin") + ":" + text("PanelForWait/Window/Clock/WaitSec"); }
  // The opponent far from ready, so that only the test decides when it is.
  static void opponentBusy(DressUp& d, int seconds = 500) { d.contest.oppotime = seconds; }
  // The look has been accepted and its reveal handed over.
  static bool accepted(const DressUp& d) { return !d.round.GameStart; }
};

// ---- the contest clock ----------------------------------------------------------------------------

TEST_F(ContestTest, ClockCountsTwoMinutesInTwoDigitsAndTheTickAfterZeroOpensTheOffer) {
  DressUp& d = startRound();
  opponentBusy(d);
  EXPECT_EQ(clock(), "02:00");
  pass(1);
  EXPECT_EQ(clock(), "01:59");
  pass(114);
  EXPECT_EQ(clock(), "00:05");
  pass(5);
  EXPECT_EQ(clock(), "00:00");
  EXPECT_FALSE(shown("TimesUpPanel"));
  // Looks at each frame of the last second, so that a wrong value shown only briefly, such as a
  // borrow below zero, is caught too.
  for (int frame = 0; frame < 60; ++frame) {  // up to 121 s: the tick after 0:00
    h().stepFrames(1);
    ASSERT_EQ(clock(), "00:00") << "frame " << frame;
  }
  EXPECT_TRUE(shown("TimesUpPanel"));
  EXPECT_EQ(clock(), "00:00");
  EXPECT_FALSE(d.contest.mb);
  EXPECT_TRUE(d.round.TimesUpPanelShow);
  EXPECT_EQ(text("TimesUpPanel/Window/Countdown/sec"), "10");
  // The opponent's clock was set to 500 and has been counting. Its value is noted here because
  // only standing still matters, not the number.
  const int opponent = d.contest.oppotime;
  pass(3);
  EXPECT_EQ(d.contest.oppotime, opponent) << "the opponent's clock stops with the contest clock";
  EXPECT_EQ(clock(), "00:00");
}

TEST_F(ContestTest, PopUpPausesTheClockAndClosingItResumesAtTheSameTime) {
  DressUp& d = startRound();
  opponentBusy(d);
  pass(30);
  ASSERT_EQ(clock(), "01:30");
  find("UndressedPanel")->setActive(true);
  // TimePause reads the other way round from its name: it is false while the clock is held and
  // true while it runs.
  EXPECT_FALSE(d.round.TimePause);
  pass(10);
  // Pausing does not cancel a tick already under way, so the held clock may show 89 or 90.
  EXPECT_GE(left(d), 89) << "only the tick in flight";
  EXPECT_LE(left(d), 90);
  find("UndressedPanel")->setActive(false);
  const int resumed = left(d);
  // Three and a half seconds hold three ticks. If closing the pop-up started a second clock beside
  // the first, more would be counted.
  pass(3.5);
  EXPECT_EQ(left(d), resumed - 3) << "one clock, one tick a second";
}

TEST_F(ContestTest, OpeningAndClosingAPopUpWithinOneSecondKeepsOneClock) {
  DressUp& d = startRound();
  opponentBusy(d);
  pass(5.5);
  find("UndressedPanel")->setActive(true);
  // The pop-up closes before the tick that was pending when it opened has landed. That tick and
  // the resumed clock must not both go on, so 5.5 + 0.2 + 4.3 = 10 s cost exactly ten ticks.
  pass(0.2);
  find("UndressedPanel")->setActive(false);
  pass(4.3);
  EXPECT_EQ(left(d), 120 - 10);
}

TEST_F(ContestTest, ItemUnlockPopUpNeitherPausesTheClockNorFreezesTime) {
  DressUp& d = startRound();
  opponentBusy(d);
  GameObject& unlock = h().world().create(popupopen::kUnlockPanelName, find("DressUpCanvas"));
  // The panel is inactive while its components are added, so opening it later activates both of
  // them together, as with a panel built into the scene.
  unlock.setActive(false);
  unlock.addComponent<popupopen>();
  unlock.addComponent<UnlockPanelOpen>();
  pass(30);
  unlock.setActive(true);
  EXPECT_TRUE(unlock.getComponent<UnlockPanelOpen>()->call("TimeStop"));
  // The panel's TimeStop is reached by name but leaves the time scale at 1 in a versus round, so
  // the contest goes on behind the panel.
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_TRUE(d.round.TimePause);
  pass(10);
  EXPECT_EQ(left(d), 80) << "one tick a second while the panel is open";
  unlock.setActive(false);
  pass(2);
  EXPECT_EQ(left(d), 78) << "closing it starts no second clock";
}

TEST_F(ContestTest, NeedMoreCoinsPanelLeavesTheVersusClocksRunning) {
  DressUp& d = startRound();
  opponentBusy(d);
  GameObject* panel = find("NeedMoreCoinsPanel");
  panel->setActive(true);
  panel->getComponent<UnlockPanelOpen>()->TimeStop();
  pass(5);
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_EQ(left(d), 115);
  // Both clocks lose one a second: the contest goes from 120 to 115 and the opponent from 500 to
  // 495.
  EXPECT_EQ(d.contest.oppotime, 495);
}

TEST_F(ContestTest, ExtraTimeForCoinsNeedsThreeHundred) {
  struct Case {
    int coins;
    bool granted;
    int coinsAfter;
    const char* clock;
  };
  // Extra time costs 300, and a balance of exactly 300 is enough. At 299 nothing is taken, the
  // offer stays open and the clock stays at zero.
  for (const Case& c : {Case{299, false, 299, "00:00"}, Case{300, true, 0, "00:20"}, Case{1000, true, 700, "00:20"}}) {
    SCOPED_TRACE(c.coins);
    DressUp& d = startRound();
    opponentBusy(d);
    // The clock reaches 0:00 at 120 s, and the offer opens on the tick after that, hence 121.
    pass(121);
    ASSERT_TRUE(shown("TimesUpPanel"));
    Prefs::setInt("TotalCoins", c.coins);
    ASSERT_TRUE(h().press("TimesUpPanel/Window/CoinsBtn").reachedTarget());
    EXPECT_EQ(Prefs::getInt("TotalCoins"), c.coinsAfter);
    EXPECT_EQ(shown("TimesUpPanel"), !c.granted);
    EXPECT_EQ(d.round.AlreadyGetTime, c.granted);
    EXPECT_EQ(clock(), c.clock);
    if (c.granted) {
      // Just over a second lets the first tick of the extra time land, which shows that the clock
      // runs again and not only its label was set.
      pass(1.3);
      EXPECT_EQ(clock(), "00:19");
    }
  }
}

TEST_F(ContestTest, ExtraTimeRunningOutWithoutASubmissionOffersItAgain) {
  DressUp& d = startRound();
  opponentBusy(d);
  pass(121);
  d.GetTimeByVideo();
  EXPECT_FALSE(shown("TimesUpPanel"));
  EXPECT_EQ(clock(), "00:20");
  // Twenty ticks bring 0:20 down to zero. As in the normal time, the panel opens one tick later,
  // so it must still be closed here.
  pass(20.5);
  EXPECT_EQ(clock(), "00:00");
  EXPECT_FALSE(shown("TimesUpPanel"));
  Log::clearHistory();
  pass(1);
  EXPECT_TRUE(shown("TimesUpPanel"));
  EXPECT_TRUE(Log::contains("Times Up of More"));
  EXPECT_FALSE(accepted(d));
  d.GetTimeByVideo();
  EXPECT_EQ(clock(), "00:20") << "the offer can be taken again";
}

TEST_F(ContestTest, ExtraTimeRunningOutAfterASubmissionGoesToTheComparison) {
  DressUp& d = startRound();
  opponentBusy(d);
  pass(121);
  d.GetTimeByVideo();
  // About 15 s of the extra time are left after this.
  pass(5.5);
  // A look handed in while the extra time runs, still waiting to be compared.
  d.round.SubmitTrue = true;
  d.round.Undressed = false;
  find("PanelForWait")->setActive(true);
  Log::clearHistory();
  // The remaining 15 s and the tick after zero fit into 16.5 s, since 5.5 + 16.5 = 22 is more than
  // 21.
  pass(16.5);
  EXPECT_TRUE(Log::contains("Call Charcter To Compare"));
  EXPECT_FALSE(shown("PanelForWait"));
  EXPECT_FALSE(shown("TimesUpPanel"));
  EXPECT_TRUE(accepted(d));
  EXPECT_EQ(Prefs::getInt("MultiLevelPlayed"), 1) << "the win is decided";
}

TEST_F(ContestTest, OfferCountsDownTenSecondsThenFailsTheRoundOnce) {
  DressUp& d = startRound();
  opponentBusy(d);
  pass(121);
  ASSERT_TRUE(shown("TimesUpPanel"));
  pass(1);
  EXPECT_EQ(text("TimesUpPanel/Window/Countdown/sec"), "09");
  Log::clearHistory();
  // Together with the second above this makes 10.2 s, just past the offer's ten.
  pass(9.2);
  EXPECT_FALSE(shown("TimesUpPanel"));
  EXPECT_TRUE(shown("FailedPanelOfMulti"));
  EXPECT_FALSE(shown("TimerObj")) << "the failed panel hides the clock";
  EXPECT_TRUE(Log::contains("PopUp Time Finish"));
  EXPECT_FALSE(d.contest.mb);
}

TEST_F(ContestTest, OfferOpenedAgainShowsTenFromItsFirstFrame) {
  DressUp& d = startRound();
  opponentBusy(d);
  pass(121);
  ASSERT_TRUE(shown("TimesUpPanel"));
  pass(1.5);
  ASSERT_EQ(text("TimesUpPanel/Window/Countdown/sec"), "09");
  d.GetTimeByVideo();
  ASSERT_FALSE(shown("TimesUpPanel"));
  for (int frame = 0; frame < 22 * 60 && !shown("TimesUpPanel"); ++frame) h().stepFrames(1);
  ASSERT_TRUE(shown("TimesUpPanel"));
  EXPECT_EQ(text("TimesUpPanel/Window/Countdown/sec"), "10") << "the frame the offer opens in";
}

TEST_F(ContestTest, OfferDoesNotFailASubmittedRound) {
  startRound();
  pass(121);
  // The offer takes the submission from the shared GameManager, so the flag is set there and not
  // on the round.
  GameManager::Instance().SubmitIsTrue = true;
  // Twelve seconds outlast the countdown of ten, so the offer had its chance to fail the round.
  pass(12);
  EXPECT_TRUE(shown("TimesUpPanel"));
  EXPECT_FALSE(shown("FailedPanelOfMulti"));
}

// ---- the opponent ---------------------------------------------------------------------------------

TEST_F(ContestTest, OpponentIsShownThenTheVsPanelOpensAndItsClockMarksTheOpponentReady) {
  DressUp& d = load("Multi-Egyption Princess-AB1");
  // The opponent's index counts from zero and the pictures from one, so 6 must show picture and
  // flag 7.
  d.round.valurofrr = 6;
  d.SetIconImageForScene();
  EXPECT_TRUE(shown("SceneOtherIcon"));
  EXPECT_EQ(sprite("SceneOtherIcon"), "Opponents/Round/7");
  EXPECT_EQ(sprite("SceneOtherIcon/SceneFlagIcon"), "Flags/7");
  EXPECT_TRUE(find("SceneOtherIcon/LoadingAnim")->getComponent<Animator>()->enabled());
  EXPECT_FALSE(shown("VersesPanel"));
  pass(2.3);
  EXPECT_TRUE(shown("VersesPanel"));

  d.TimeMechanismOfOpponent();
  // The drawn time stays below the 120 s of the contest, so an opponent left alone is ready before
  // the clock runs out.
  EXPECT_GE(d.contest.oppotime, 50);
  EXPECT_LE(d.contest.oppotime, 119);
  d.contest.oppotime = 2;
  pass(2.5);
  EXPECT_EQ(d.contest.oppotime, 0);
  // Reaching zero is not yet being ready. The mark is set on the following tick, one second later.
  EXPECT_FALSE(d.contest.Othercheck);
  pass(1);
  EXPECT_TRUE(d.contest.Othercheck);
  EXPECT_FALSE(shown("SceneOtherIcon/LoadingAnim"));
  EXPECT_TRUE(shown("SceneOtherIcon/Ready"));
  EXPECT_FALSE(shown("PanelForWait/Window/WaitLoading"));
  EXPECT_TRUE(shown("PanelForWait/Window/WaitTick"));
}

TEST_F(ContestTest, VsPanelClosesAfterItsAnimationAndStartsTheClocks) {
  DressUp& d = load("Multi-Formal Princess-AB1");
  pass(0.5);
  d.VersesPanelOpen();
  ASSERT_TRUE(h().press("VersesPanel/Content/Go").reachedTarget());
  // Pressing Go does not close the panel at once. The closing animation starts between 1.1 and 1.3
  // s after the press, the panel is gone by 1.9 s, and the clocks are running by 2.4 s.
  pass(1.1);
  EXPECT_EQ(find("VersesPanel/Content")->getComponent<Animator>()->currentStateName(), "Idle");
  pass(0.2);
  EXPECT_EQ(find("VersesPanel/Content")->getComponent<Animator>()->currentStateName(), "versespanelClosing");
  EXPECT_TRUE(shown("VersesPanel"));
  pass(0.6);
  EXPECT_FALSE(shown("VersesPanel"));
  pass(0.5);
  EXPECT_TRUE(d.contest.ClockStarted);
  EXPECT_TRUE(shown("TimerObj"));
  EXPECT_TRUE(shown("MainGrid"));
}

// ---- submission -----------------------------------------------------------------------------------

TEST_F(ContestTest, EarlySubmissionAsksThenWaitsThreeToFiveSecondsForTheOpponent) {
  std::set<int> waits;
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    DressUp& d = startRound();
    // Seeding comes after the load, so draws made while the scene is built do not shift the ones
    // that follow.
    Random::seed(seed);
    pass(30);
    // With 40 s still to go the opponent is clearly not ready. Submitting replaces this with a
    // short draw of 3 to 5 s, so the player does not wait the full time.
    d.contest.oppotime = 40;
    // One worn garment flag is enough for the look to pass the check for an undressed figure.
    d.worn.DressTrue = true;
    d.Submitbtnclick();
    EXPECT_TRUE(shown("WantToSubmitPanelBeforeTime"));
    EXPECT_FALSE(shown("SubmittingPanel"));
    EXPECT_FALSE(shown("MainGrid"));
    ASSERT_TRUE(h().press("WantToSubmitPanelBeforeTime/Window/SubmitNow").reachedTarget());
    EXPECT_FALSE(shown("WantToSubmitPanelBeforeTime"));
    EXPECT_TRUE(shown("PanelForWait"));
    EXPECT_TRUE(shown("SubmittingPanel"));
    EXPECT_FALSE(shown("TimerObj"));
    EXPECT_EQ(sprite("PanelForWait/Window/WaitOtherIcon"), "Opponents/Round/" + std::to_string(d.round.valurofrr + 1));
    ASSERT_GE(d.contest.oppotime, 3);
    ASSERT_LE(d.contest.oppotime, 5);
    waits.insert(d.contest.oppotime);
    // The wait panel takes over the contest time: 30 s into the round it shows 1:30.
    EXPECT_EQ(waitClock(), "01:30");
    // 2.9 s is shorter than the smallest wait and 2.9 + 2.3 = 5.2 s longer than the largest, so
    // both checks hold whatever was drawn.
    pass(2.9);
    EXPECT_TRUE(shown("PanelForWait"));
    EXPECT_FALSE(accepted(d));
    pass(2.3);
    EXPECT_FALSE(shown("PanelForWait"));
    EXPECT_TRUE(accepted(d));
  }
  EXPECT_GT(waits.size(), 1u) << "the wait is drawn";
}

TEST_F(ContestTest, RestyleGoesBackToDressingAndTheClockRunsOn) {
  DressUp& d = startRound();
  pass(10);
  opponentBusy(d);
  d.worn.MexiTrue = true;
  d.Submitbtnclick();
  pass(5);
  // Read only after the question has been open for a while, so the check below measures the
  // resumed clock alone.
  const int paused = left(d);
  ASSERT_TRUE(h().press("WantToSubmitPanelBeforeTime/Window/Restyle").reachedTarget());
  EXPECT_FALSE(shown("WantToSubmitPanelBeforeTime"));
  EXPECT_TRUE(shown("MainGrid"));
  EXPECT_TRUE(shown("DressGrid"));
  EXPECT_FALSE(d.round.SubmitTrue);
  pass(2.5);
  EXPECT_EQ(left(d), paused - 2);
}

TEST_F(ContestTest, SubmissionWhenTheOpponentIsReadyOrAtAWholeMinuteGoesStraightToTheReveal) {
  struct Case {
    const char* name;
    double after;   // seconds into the round
    bool ready;
  };
  // At exactly 1:00 the seconds field is zero, and the look then goes to the reveal although the
  // opponent is not ready.
  for (const Case& c : {Case{"opponent ready", 20, true}, Case{"exactly 1:00", 60, false}}) {
    SCOPED_TRACE(c.name);
    DressUp& d = startRound();
    // 200 s are more than either case uses, so the opponent becomes ready only where the case says
    // so.
    opponentBusy(d, 200);
    pass(c.after);
    if (c.ready) {
      // A ready opponent has both a clock at zero and the ready mark, so the two are set together
      // as the clock itself would leave them.
      d.contest.oppotime = 0;
      d.contest.Othercheck = true;
    }
    d.worn.ShortFrokTrue = true;
    Log::clearHistory();
    d.Submitbtnclick();
    EXPECT_FALSE(shown("WantToSubmitPanelBeforeTime"));
    EXPECT_FALSE(shown("PanelForWait"));
    EXPECT_TRUE(shown("SubmittingPanel"));
    EXPECT_TRUE(accepted(d));
    EXPECT_FALSE(shown("TimerObj"));
    EXPECT_TRUE(shown("SubmittingPanel/Results/ResultsTag/DressTag")) << "the reveal begins";
    EXPECT_TRUE(d.panels.TempChar.get() && shown("SubmittingPanel/Contestants/Character")) << "the player's copy stands";
    EXPECT_TRUE(shown("SubmittingPanel/OtherCharacter")) << "the rival is dressed";
    // Lets a tick already under way land before the time is noted. Afterwards the clock must not
    // move at all.
    pass(0.1);
    const int stopped = left(d);
    pass(3);
    EXPECT_EQ(left(d), stopped) << "the accepted look stops the clocks";
  }
}

TEST_F(ContestTest, TopAloneIsRefusedWhileTheClockRunsAndAcceptedAfterIt) {
  DressUp& d = startRound();
  opponentBusy(d);
  pass(10);
  // A top without anything below counts as undressed while time is left, so the look is refused
  // and SubmitTrue is taken back.
  d.worn.Toptrue = true;
  d.Submitbtnclick();
  EXPECT_TRUE(shown("UndressedPanel"));
  EXPECT_FALSE(shown("SubmittingPanel"));
  EXPECT_FALSE(d.round.SubmitTrue);
  EXPECT_TRUE(d.round.Undressed);
  ASSERT_TRUE(h().press("UndressedPanel/Window/Ok").reachedTarget());
  EXPECT_TRUE(shown("MainGrid"));
  // No simulated time passed while the refusal was open, so 10 + 112 = 122 s lie beyond the tick
  // at 121 that opens the offer.
  pass(112);
  ASSERT_TRUE(shown("TimesUpPanel"));
  // Lets the ten seconds of the offer run out, which leads to the failed panel. From there the
  // same top is accepted.
  pass(11);
  ASSERT_TRUE(shown("FailedPanelOfMulti"));
  ASSERT_TRUE(h().press("FailedPanelOfMulti/Window/Submit").reachedTarget());
  EXPECT_FALSE(shown("FailedPanelOfMulti"));
  EXPECT_TRUE(shown("SubmittingPanel"));
  EXPECT_TRUE(accepted(d));
  EXPECT_FALSE(d.round.Undressed);
}

TEST_F(ContestTest, UndressedAfterTheClockAndTheOfferFailsTheRound) {
  DressUp& d = startRound();
  opponentBusy(d);
  // 121 s open the offer and 11 more use it up. Nothing has been put on, so the late submission
  // has no garment to accept.
  pass(121 + 11);
  ASSERT_TRUE(shown("FailedPanelOfMulti"));
  ASSERT_TRUE(h().press("FailedPanelOfMulti/Window/Submit").reachedTarget());
  EXPECT_TRUE(shown("FailedPopUpAfterTime"));
  EXPECT_FALSE(shown("SubmittingPanel"));
  EXPECT_FALSE(accepted(d));
}

TEST_F(ContestTest, UndressedInExtraTimeGoesBackToDressingAndTheExtraTimeRunsOut) {
  DressUp& d = startRound();
  opponentBusy(d);
  pass(121);
  d.GetTimeByVideo();
  pass(2.5);
  d.SubmitPanelActive();
  EXPECT_TRUE(shown("UndressedPanel"));
  EXPECT_FALSE(shown("SubmittingPanel"));
  find("UndressedPanel")->setActive(false);
  // 2.5 + 19 = 21.5 s pass the tick after the extra time's zero. Had the refused look stayed
  // marked as submitted, the comparison would start instead of a new offer.
  pass(19);
  EXPECT_TRUE(shown("TimesUpPanel")) << "the refused look counts as not submitted";
}

TEST_F(ContestTest, ClockRunningOutWhileThePlayerWaitsComparesTheLooks) {
  DressUp& d = startRound();
  opponentBusy(d);
  // Three seconds are left on the contest clock when the player submits.
  pass(117);
  d.worn.DressTrue = true;
  d.round.Undressed = false;
  d.SubmitPanelActive();
  ASSERT_TRUE(shown("PanelForWait"));
  d.contest.oppotime = 50;  // held back, as if the opponent needed longer than the clock
  // Covers the last 3 s and the tick after zero. The opponent still has far more than that, so the
  // contest clock alone must trigger the comparison.
  pass(5.5);
  EXPECT_TRUE(accepted(d));
  EXPECT_FALSE(shown("PanelForWait"));
}

// ---- results --------------------------------------------------------------------------------------

TEST_F(ContestTest, WinnerIsShownThenTheFiguresMoveAndTheResultButtonsAppear) {
  struct Case {
    bool won;
    const char* picture;
    const char* line;
    Vec3 mine, other;
  };
  // The winning figure stays near the middle and the losing one moves about 2000 units out: the
  // rival to the right after a win, the player to the left after a loss.
  for (const Case& c : {Case{true, "YouWinningImg", "WinerTextMy", {154, -50, 0}, {2007, 14, 0}},
                        Case{false, "OtherWinnerImg", "WinerTextOther", {-2007, 14, 0}, {-253, 14, 0}}}) {
    SCOPED_TRACE(c.won);
    DressUp& d = startRound();
    d.worn.DressTrue = true;
    // Marking the opponent ready makes the submission skip the question and the wait, so both
    // figures stand on the stage at once.
    d.contest.Othercheck = true;
    d.Submitbtnclick();
    // The figures the submission put on the stage: the player's copy and the dressed rival.
    ASSERT_TRUE(d.panels.TempChar.get() && d.panels.OtherCharacter.get());
    GameObject& mine = *d.panels.TempChar.get();
    GameObject& other = *d.panels.OtherCharacter.get();
    EXPECT_EQ(mine.transform().parent(), &find("SubmittingPanel/Contestants")->transform());
    // The outcome is set by hand to replace the random decision. Winner is used up by the call
    // below, while winingtrue picks the picture and the line.
    d.round.Winner = true;
    d.round.winingtrue = c.won;
    d.WinnnigImageTrue();
    EXPECT_FALSE(d.round.Winner);
    EXPECT_TRUE(shown(std::string("SubmittingPanel/") + c.picture));
    EXPECT_TRUE(shown(std::string("SubmittingPanel/") + c.line));
    pass(2.1);
    EXPECT_FALSE(shown(std::string("SubmittingPanel/") + c.picture));
    EXPECT_FALSE(shown(std::string("SubmittingPanel/") + c.line));
    // The picture has gone after 2.1 s, but the buttons must wait until the figures have moved.
    EXPECT_FALSE(shown("SubmittingPanel/Backdrop/NextbtnMultiEvent"));
    pass(2.3);
    EXPECT_NEAR(mine.transform().localPosition().x, c.mine.x, 0.01);
    EXPECT_NEAR(mine.transform().localPosition().y, c.mine.y, 0.01);
    EXPECT_NEAR(other.transform().localPosition().x, c.other.x, 0.01);
    EXPECT_NEAR(other.transform().localPosition().y, c.other.y, 0.01);
    for (const char* b : {"Backdrop/NextbtnMultiEvent", "Backdrop/Home", "ShareBar/Share"}) {
      EXPECT_TRUE(shown(std::string("SubmittingPanel/") + b)) << b;
    }
  }
}

TEST_F(ContestTest, NextCountsTheWinDrawsTheRewardAndReportsTheRound) {
  struct Case {
    bool won;
    int lowest, highest, wins;
  };
  // A win draws an even amount from 200 to 298 and a loss one from 100 to 198. Only a win adds to
  // TotalWins.
  for (const Case& c : {Case{true, 200, 298, 1}, Case{false, 100, 198, 0}}) {
    SCOPED_TRACE(c.won);
    std::vector<std::pair<std::string, std::string>> events;
    // The sender keeps a reference to events, which lives for one case only. The next case
    // installs its own, and TearDown removes the last one.
    AppMetrica_Calling::setSender([&](const std::string& name, const EventParameters& p) { events.emplace_back(name, p.dump()); });
    std::set<int> rewards;
    for (int round = 0; round < 40; ++round) {
      Prefs::setInt("TotalWins", 0);
      Prefs::setInt("XplevelNo", 0);  // level 1 after the award: the reward is credited as drawn
      Prefs::setInt("XpAmount", 0);
      const int coins = Prefs::getInt("TotalCoins");
      // Only the first pass loads a scene. The others press Next again on the same round, which is
      // why the stored values are reset each time.
      DressUp& d = round == 0 ? startRound() : *DressUp::instance;
      d.round.winingtrue = c.won;
      Log::clearHistory();
      d.NextbtnClicked();
      EXPECT_GE(d.Score1, c.lowest);
      EXPECT_LE(d.Score1, c.highest);
      EXPECT_EQ(d.Score1 % 2, 0);
      rewards.insert(d.Score1);
      // Compared with the balance before the press, because coins add up over the 40 passes.
      EXPECT_EQ(Prefs::getInt("TotalCoins"), coins + d.Score1) << "credited by the award";
      EXPECT_EQ(Prefs::getInt("TotalWins"), c.wins);
    }
    // Each range holds 50 even values, so 40 draws give well over ten different ones unless the
    // reward is fixed.
    EXPECT_GT(rewards.size(), 10u);
    EXPECT_FALSE(shown("SubmittingPanel"));
    EXPECT_EQ(Prefs::getInt("FirstCheck"), 1);
    EXPECT_EQ(Prefs::getInt("FirstCheckPortrait"), 1);
    EXPECT_TRUE(shown("Congo")) << "the award opens the gift box";
    ASSERT_EQ(events.size(), 40u);
    EXPECT_EQ(events[0].first, "GamePlay");
    // The event's key is the first word of the princess in the scene name, here from
    // Multi-Velmoran Princess-AB1.
    EXPECT_EQ(events[0].second, R"({"Velmoran":"Complete"})");
  }
}

TEST_F(ContestTest, LeavingOpensTheLoadingSceneTowardsTheHub) {
  DressUp& d = startRound();
  // An empty scene is enough, but it has to be registered for the change of scene to have a
  // target. The hub is only noted in ScenetoLoad.
  h().scenes().registerScene("Loading", [](World&) {});
  d.GoToMultiEventsSelection();
  pass(0.1);
  EXPECT_EQ(GameManager::Instance().ScenetoLoad, "MainSelection-AB1");
  EXPECT_EQ(h().scenes().activeScene().name, "Loading");
}

TEST_F(ContestTest, WinningCheckWinsSevenTimesInNine) {
  DressUp& d = load("Multi-Arabic Princess-AB1");
  Random::seed(7);
  int wins = 0;
  for (int i = 0; i < 9000; ++i) {
    d.WinningCheck();
    wins += d.round.Winner;
  }
  // Seven ninths of 9000 are 7000. The standard deviation is about 39, so 250 leaves ample room,
  // and the fixed seed keeps the count the same on each run.
  EXPECT_NEAR(wins, 7000, 250);
}

TEST_F(ContestTest, CongratulationButtonSettlesFourSecondsAfterItIsShown) {
  load("Multi-Indian Princess-AB1");
  GameObject& next = h().world().create("Continue");
  // Activation comes only after the component is in place, so the four seconds count from the
  // moment the button is shown.
  next.setActive(false);
  next.addComponent<Congo>();
  next.setActive(true);
  pass(4.1);
  // The wide tolerance allows for a scale still in motion. Once past four seconds it must rest at
  // one exact value.
  EXPECT_NEAR(next.transform().localScale().x, 1.0, 0.2);
  pass(0.2);
  EXPECT_NEAR(next.transform().localScale().x, 0.85172, 0.0001);
}

}  // namespace
}  // namespace qv::test
