// The versus contest of a dress-up scene: the opponent in the scene and its clock, the contest
// clock with its pause, end and extra time, the submission with its checks and the wait for the
// opponent, the winner display, the figures' moves and the round's end.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/GameLogTag.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "game/analytics/AppMetrica_Calling.h"
#include "game/flow/SceneNames.h"
#include "game/state/GameManager.h"
#include "game/state/Ledger.h"
#include "game/state/StoredKeys.h"
#include "game/studio/DressUp.h"
#include "game/studio/DressUpHandOvers.h"
#include "game/studio/SlotOps.h"
#include "monetization/services/MonetizationServices.h"

namespace qv {
namespace {

constexpr int kExtraTimePrice = 300;
constexpr int kExtraSeconds = 20;

// Gives null for a null parent or an index past the last child, so calls can be nested without
// checks between them. The index must not be negative.
GameObject* childOf(GameObject* parent, int index) {
  if (!parent || index >= parent->transform().childCount()) return nullptr;
  return &parent->transform().child(index)->gameObject();
}

void setShown(GameObject* o, bool active) {
  if (o) o->setActive(active);
}

void showTwoDigits(const Ref<ui::Text>& text, int value) {
  if (ui::Text* t = text.get()) t->setNumber(value, 2);
}

// An index outside the list leaves the image's present sprite in place, so callers may pass an
// unchecked number.
void setSprite(const Ref<ui::Image>& image, const std::vector<SpritePtr>& pictures, int index) {
  ui::Image* i = image.get();
  if (i && index >= 0 && size_t(index) < pictures.size()) i->sprite = pictures[size_t(index)];
}

// The picture, shown.
void showPicture(const Ref<ui::Image>& image, const std::vector<SpritePtr>& pictures, int index) {
  setSprite(image, pictures, index);
  if (ui::Image* i = image.get()) i->gameObject().setActive(true);
}

void switchOffAndHide(const Ref<GameObject>& o) {
  if (GameObject* g = o.get()) {
    if (auto* a = g->getComponent<Animator>()) a->setEnabled(false);
    g->setActive(false);
  }
}

void stopAdTimer() {
  if (AdManager* ads = AdManager::instance) ads->StopTime();
}

void restartAdTimer() {
  if (AdManager* ads = AdManager::instance) {
    ads->StartAdTime();
    ads->StartTime();
  }
}

}  // namespace

void DressUp::describeContest(OpTable<DressUp>& ops) {
  for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (DressUp::*)()>>{
           {"SetIconImageForScene", &DressUp::SetIconImageForScene},
           {"TimeMechanismOfOpponent", &DressUp::TimeMechanismOfOpponent},
           {"VersesPanelShow", &DressUp::VersesPanelShow},
           {"TimerStart", &DressUp::TimerStart},
           {"CallTimerAgain", &DressUp::CallTimerAgain},
           {"GetMoreTimes", &DressUp::GetMoreTimes},
           {"GetTimeByVideo", &DressUp::GetTimeByVideo},
           {"MoreTimerStart", &DressUp::MoreTimerStart},
           {"Submitbtnclick", &DressUp::Submitbtnclick},
           {"SubmitPanelActive", &DressUp::SubmitPanelActive},
           {"RestyleClicked", &DressUp::RestyleClicked},
           {"SubmittedPanelFunction", &DressUp::SubmittedPanelFunction},
           {"WinnnigImageTrue", &DressUp::WinnnigImageTrue},
           {"AfterWinning", &DressUp::AfterWinning},
           {"NextbtnClicked", &DressUp::NextbtnClicked},
           {"GoToMultiEventsSelection", &DressUp::GoToMultiEventsSelection},
           {"WinningCheck", &DressUp::WinningCheck},
       }) {
    ops.add(name, fn);
  }
}

// ---- the opponent ---------------------------------------------------------------------------------

void DressUp::SetIconImageForScene() {
  // One number picks both the opponent's icon and her flag, so the two lists must be in the same
  // order.
  const int who = round.valurofrr;
  if (GameObject* icon = panels.SceneOtherIcon.get()) {
    icon->setActive(true);
    if (auto* image = icon->getComponent<ui::Image>(); image && who >= 0 && size_t(who) < contestPanels.Icon_ArrayRound.size()) {
      image->sprite = contestPanels.Icon_ArrayRound[size_t(who)];
    }
  }
  setSprite(contestPanels.SceneFlagIcon, panels.CountryIcon_Array, who);
  // The VS panel follows 2.2 s later, through VersesPanelShow, which checks that the description
  // is still showing.
  invoke("VersesPanelShow", 2.2f);
  studio::enableAnimation(contestPanels.LoadingAnim);
}

// Once the player has opened it from the description, the VS panel does not open again.
void DressUp::VersesPanelShow() {
  if (studio::showing(panels.DescriptionPanel)) VersesPanelOpen();
}

void DressUp::TimeMechanismOfOpponent() {
  // The upper bound is excluded, so the opponent needs 50 to 119 ticks.
  contest.oppotime = Random::range(50, 120);
  startRoutine(TimeOfOpponent());
}

// Counts oppotime down to 0 and reports the opponent ready on the tick after that: from 50, the
// 50th tick reaches 0 and the 51st ends the loop. If Othercheck is already set, it ends without
// calling opponentReady again.
Routine DressUp::TimeOfOpponent() {
  for (;;) {
    co_await WaitSeconds{1};
    contest.oppoMin = 0;
    if (contest.Othercheck) co_return;
    if (contest.oppotime < 1) break;
    --contest.oppotime;
  }
  opponentReady();
}

void DressUp::opponentReady() {
  // From here SubmitPanelActive compares at once instead of opening the wait panel, provided
  // contest time is left and no extra time was taken.
  contest.Othercheck = true;
  switchOffAndHide(contestPanels.LoadingAnim);
  setShown(childOf(panels.SceneOtherIcon.get(), 2), true);
  switchOffAndHide(contestPanels.WaitLoading);
  studio::show(contestPanels.WaitTick);
}

// ---- the contest clock ----------------------------------------------------------------------------

void DressUp::TimerStart() {
  // Set even when a clock is already running, because CallTimerAgain refuses to resume a clock
  // that was never started.
  contest.ClockStarted = true;
  if (world().routines().isRunning(contest.clock)) return;  // the tick in flight goes on
  contest.clock = startRoutine(ContestClock());
}

// Ticks while TimePause is true; clearing it stops the clock, after the tick already being waited
// for. From 1:00 a tick gives 0:59. From 0:00 it gives minute -1 and second 59, and that negative
// minute is how contestFrame learns that time is up.
Routine DressUp::ContestClock() {
  while (round.TimePause) {
    co_await WaitSeconds{1};
    if (contest.second > 0) {
      --contest.second;
    } else if (contest.minute >= 0) {
      contest.second = 59;
      --contest.minute;
    } else {
      contest.second = 0;
      contest.minute = 0;
      showClock();
      stopAllRoutines();
      co_return;
    }
    showClock();
  }
}

void DressUp::CallTimerAgain() {
  // Only a round whose clock has started and neither ran out nor was submitted resumes.
  if (!contest.ClockStarted || !contest.mb || round.SubmitTrue) return;
  TimerStart();
}

// A clock that has run out (minute -1 until the frame handles it) shows 00:00.
void DressUp::showClock() {
  const DressUpContestPanels& c = contestPanels;
  const bool over = contest.minute < 0;
  for (const Ref<ui::Text>* t : {&c.Min, &c.WaitMin}) showTwoDigits(*t, over ? 0 : contest.minute);
  for (const Ref<ui::Text>* t : {&c.sec, &c.WaitSec}) showTwoDigits(*t, over ? 0 : contest.second);
}

// Watches for the two ways the contest clock can end and handles each once, since both branches
// clear the flag they test. Without a submission the time's-up panel opens; with one, the looks
// are compared.
void DressUp::contestFrame() {
  if (contest.minute < 0 && contest.mb && !round.SubmitTrue) {
    contest.mb = false;
    // Zero seconds send a later submission down the time-out path of SubmitPanelActive.
    contest.second = contest.minute = 0;
    stopAllRoutines();
    studio::show(contestPanels.TimesUpPanel);
  } else if (contest.mb && round.SubmitTrue && (contest.oppotime == 0 || contest.minute < 0)) {
    // The opponent is ready, or the clock ran out while the player waited for her: compare.
    contest.mb = false;
    // Lowered before the comparison; SubmittedPanelFunction raises it again only once it accepts
    // the look.
    round.SubmitTrue = false;
    contest.oppotime = contest.second = contest.minute = 0;
    stopAllRoutines();
    studio::hide(contestPanels.PanelForWait);
    SubmittedPanelFunction();
  }
  // Refreshed on every call, so the texts also follow changes made outside a tick.
  showClock();
}

void DressUp::GetMoreTimes() {
  SoundsPlay();
  if (!Ledger::spend(keys::TotalCoins, kExtraTimePrice, "extra time")) return;
  grantExtraTime();
}

void DressUp::GetTimeByVideo() { grantExtraTime(); }

void DressUp::grantExtraTime() {
  contest.minute = 0;
  contest.second = kExtraSeconds;
  showClock();
  MoreTimerStart();
  studio::hide(contestPanels.TimesUpPanel);
  TaskPlay();
  round.AlreadyGetTime = true;
}

void DressUp::MoreTimerStart() { startRoutine(ExtraTime()); }

// Counts the extra seconds down, then waits one more tick before ending: from 20, zero is shown
// after 20 ticks and the loop breaks on the 21st. A submission still pending by then goes to the
// comparison; otherwise the time's-up panel opens again.
Routine DressUp::ExtraTime() {
  for (;;) {
    co_await WaitSeconds{1};
    if (contest.second <= 0) break;
    --contest.second;
    showClock();
  }
  contest.second = 0;
  if (round.SubmitTrue) {
    contest.mb = false;
    round.SubmitTrue = false;
    contest.minute = 0;
    showClock();
    stopAllRoutines();
    Log::info(LogTag::DressUp, "Call Charcter To Compare");
    studio::hide(contestPanels.PanelForWait);
    SubmittedPanelFunction();
    // Returns here so that the time's-up ending below is not run for a submitted look.
    co_return;
  }
  showClock();
  stopAllRoutines();
  Log::info(LogTag::DressUp, "Times Up of More");
  studio::show(contestPanels.TimesUpPanel);
}

// ---- submission -----------------------------------------------------------------------------------

void DressUp::Submitbtnclick() {
  SoundsPlay();
  stopAdTimer();
  // With time left, the look and the opponent are checked first; otherwise SubmitPanelActive is
  // entered directly and sorts out the timed-out cases itself.
  if (contest.minute >= 0 && contest.second >= 1) {
    for (const Ref<GameObject>* o : {&panels.SemiFinalGrid, &panels.MainGrid, &panels.Scroller, &panels.CoinsPanel}) {
      studio::hide(*o);
    }
    if (!worn.DressTrue && !worn.MexiTrue && !worn.ShortFrokTrue) {
      studio::show(contestPanels.UndressedPanel);
      return;
    }
    // Needed before the later steps: the ready and waiting paths of SubmitPanelActive don't clear
    // this flag, and SubmittedPanelFunction turns the look away while it is set.
    round.Undressed = false;
    // The opponent is still dressing, so the player is asked first, and this call submits nothing.
    if (contest.oppotime >= 1) {
      studio::show(contestPanels.WantToSubmitPanelBeforeTime);
      return;
    }
  }
  SubmitPanelActive();
}

void DressUp::SubmitPanelActive() {
  DressUpContestPanels& c = contestPanels;
  round.SubmitTrue = true;
  GameManager::Instance().SubmitIsTrue = true;
  studio::show(SubmittingPanel);
  studio::hide(c.TimesUpPanel);
  SoundsPlay();
  if (AdManager* ads = AdManager::instance) ads->StartLoadingAdText(placements::JudgeSceneAd);
  stopAdTimer();
  const bool dressed = worn.DressTrue || worn.Toptrue || worn.MexiTrue || worn.ShortFrokTrue;
  if (contest.minute < 0 || contest.second < 1) {
    if (dressed) {
      round.Undressed = false;
      SubmittedPanelFunction();
    } else if (round.TimesUpPanelShow && round.Undressed) {
      studio::hide(SubmittingPanel);
      studio::show(c.FailedPopUpAfterTime);
    } else {
      refuseUndressed();
    }
  } else if (round.AlreadyGetTime) {
    if (dressed) {
      round.Undressed = false;
      SubmittedPanelFunction();
    } else {
      refuseUndressed();
    }
  } else if (contest.Othercheck) {
    studio::hide(c.PanelForWait);
    SubmittedPanelFunction();
    studio::hide(panels.TimerObj);
  } else {
    studio::show(c.PanelForWait);
    showPicture(c.WaitOtherIcon, c.Icon_ArrayRound, round.valurofrr);
    showPicture(c.WaitOtherFlag, panels.CountryIcon_Array, round.valurofrr);
    studio::enableAnimation(c.WaitLoading);
    studio::hide(panels.TimerObj);
    if (contest.oppotime > 6) contest.oppotime = Random::range(3, 6);
  }
  handOver(handovers::ShowCharForMultiEvents);
  setSprite(c.OtherIcon, c.Icon_ArrayRound, round.valurofrr);
  const int picNo = Prefs::getInt("PicTrue") == 1 ? Prefs::getInt("PicNo") - 1 : 0;
  setSprite(c.MyIcon, c.MyIcon_ArrayRound, picNo);
  if (ui::Image* mine = c.MyIcon.get()) mine->setEnabled(true);
}

// An undressed look is not taken: the player goes on dressing, the clocks still count it unsubmitted
// (a refused look left as submitted would keep the clock's end from offering extra time).
void DressUp::refuseUndressed() {
  studio::show(contestPanels.UndressedPanel);
  studio::hide(SubmittingPanel);
  // Takes back both flags that SubmitPanelActive raised.
  round.SubmitTrue = false;
  GameManager::Instance().SubmitIsTrue = false;
}

// Brings back the main grid and the coins that Submitbtnclick hid, restarts the ad timers it
// stopped and reopens tab 16.
void DressUp::RestyleClicked() {
  SoundsPlay();
  studio::show(panels.MainGrid);
  studio::show(panels.CoinsPanel);
  studio::hide(contestPanels.WantToSubmitPanelBeforeTime);
  studio::show(panels.Homebtn);
  restartAdTimer();
  MainSelectionButton(16);
}

void DressUp::SubmittedPanelFunction() {
  DressUpContestPanels& c = contestPanels;
  if (round.Undressed) {
    studio::show(c.UndressedPanel);
    return;
  }
  handOver(handovers::ScoringChecking);
  handOver(handovers::OtherCharacterGettingReady);
  studio::hide(c.FailedPanelOfMulti);
  studio::hide(c.PanelForWait);
  round.SubmitTrue = true;
  GameManager::Instance().SubmitIsTrue = true;
  if (AudioSource* s = c.CompletionSound.get()) s->play();
  stopAllRoutines();
  studio::hide(c.TimesUpPanel);
  studio::hide(panels.TimerObj);
  studio::show(panels.YourStars);
  studio::show(panels.OtherStars);
  if (!round.GameStart) return;
  handOver(handovers::MovingTags);
  round.GameStart = false;
  MonetizationServices::Ads::ShowBanner();
}

// ---- results --------------------------------------------------------------------------------------

void DressUp::WinnnigImageTrue() {
  // Shows the picture and text of the winning side for 2 s. AfterWinning hides them by reading
  // winingtrue again, so the value must not change in between.
  round.Winner = false;
  const DressUpContestPanels& c = contestPanels;
  studio::show(round.winingtrue ? c.YouWinningImg : c.OtherWinnerImg);
  studio::show(round.winingtrue ? c.WinerTextMy : c.WinerTextOther);
  invoke("AfterWinning", 2);
}

// Clears the result display, then slides the loser off and the winner into place. After a win the
// opponent goes to x 2007 and the player to 154; after a loss the player goes to -2007 and the
// opponent to -253. Both moves wait 1.5 s and last 0.7 s, so the buttons appear after about 2.2 s.
void DressUp::AfterWinning() {
  const DressUpContestPanels& c = contestPanels;
  studio::hide(panels.YourStars);
  studio::hide(panels.OtherStars);
  studio::hide(round.winingtrue ? c.YouWinningImg : c.OtherWinnerImg);
  studio::hide(round.winingtrue ? c.WinerTextMy : c.WinerTextOther);
  GameObject* mine = panels.TempChar.get();
  GameObject* other = panels.OtherCharacter.get();
  GameObject* first = round.winingtrue ? other : mine;
  GameObject* second = round.winingtrue ? mine : other;
  const Vec3 firstTo = round.winingtrue ? Vec3{2007, 14, 0} : Vec3{-2007, 14, 0};
  const Vec3 secondTo = round.winingtrue ? Vec3{154, -50, 0} : Vec3{-253, 14, 0};
  if (first) Tweens::moveLocal(*first, firstTo, 0.7f).setEase(Ease::Linear).setDelay(1.5f);
  // Captures a copy of the panel reference because it runs when the tween ends; missing children
  // are skipped by childOf and setShown.
  auto showResultButtons = [panel = SubmittingPanel] {
    GameObject* p = panel.get();
    GameObject* buttons = childOf(p, 0);
    setShown(childOf(buttons, 0), true);
    setShown(childOf(buttons, 1), true);
    setShown(childOf(childOf(p, 10), 0), true);
  };
  if (second) {
    Tweens::moveLocal(*second, secondTo, 0.7f).setEase(Ease::Linear).setDelay(1.5f).setOnComplete(showResultButtons);
  } else {
    // Without a second figure no tween would complete, so the buttons are shown at once and the
    // player can go on.
    showResultButtons();
  }
}

void DressUp::NextbtnClicked() {
  SoundsPlay();
  studio::hide(SubmittingPanel);
  Score1 = round.winingtrue ? 2 * Random::range(100, 150) : 2 * Random::range(50, 100);
  if (round.winingtrue) Ledger::count(keys::TotalWins, "versus round won");
  handOver(handovers::AddXpAmount);
  AppMetrica_Calling::SendEvent_MainSelection(sceneName(), "Complete");
  Prefs::setInt("FirstCheck", 1);
  Prefs::setInt("FirstCheckPortrait", 1);
  MonetizationServices::Ads::ShowBanner();
}

void DressUp::GoToMultiEventsSelection() {
  SoundsPlay();
  // The target is stored first, since the scene loaded next is Loading and not the selection
  // itself.
  GameManager::Instance().ScenetoLoad = sceneNames::MainSelectionAB1;
  if (SceneManager* scenes = SceneManager::of(world())) scenes->loadScene(sceneNames::Loading);
}

// Draws 1 to 9: 1 to 7 set Winner, 8 and 9 clear it.
void DressUp::WinningCheck() { round.Winner = Random::range(1, 10) < 8; }

}  // namespace qv
