#pragma once
// The versus contest's clocks and the scene objects of the submission and the results, held by the
// dress-up controller (DressUpContest.cpp). The round's own flags (TimePause, SubmitTrue,
// AlreadyGetTime, TimesUpPanelShow, GameStart, Undressed, Winner, winingtrue) stay in DressUpRound.
//
// Contest clock: 2:00 at start, one tick per second of game time while TimePause holds; the tick
// after 0:00 sets minute to -1, which the controller's frame turns into the times-up offer (121 s
// of unpaused time in all). Opponent clock: oppotime seconds until the opponent is ready.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resource/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv {

struct DressUpContest {
  int minute = 2;          // minutes left; -1: the clock has run out
  int second = 0;          // seconds left within the minute
  bool mb = true;          // the clock may still end the round; cleared once it has
  bool ClockStarted = false;  // the round's clock has been started (a pop-up closing only resumes it)
  int oppotime = 0;        // seconds until the opponent is ready
  int oppoMin = 0;         // set to 0 on every tick of the opponent clock
  bool Othercheck = false; // the opponent is ready
  RoutineHandle clock{};   // the running contest clock, if any
};

// Scene objects of the contest, set by the scene content; unset references are skipped.
struct DressUpContestPanels {
  // The clock: its texts on the clock panel (TimerObj) and on the waiting panel.
  Ref<ui::Text> Min, sec, WaitMin, WaitSec;
  Ref<GameObject> TimesUpPanel;  // the extra-time offer

  // The opponent's identity in the scene and on the waiting panel. SceneOtherIcon (DressUpPanels)
  // has an image and its child 2 is the ready mark; LoadingAnim and WaitLoading carry animators.
  Ref<ui::Image> SceneFlagIcon, WaitOtherIcon, WaitOtherFlag;
  Ref<GameObject> LoadingAnim, WaitLoading, WaitTick;
  std::vector<SpritePtr> Icon_ArrayRound;  // the opponents' round avatars, indexed by valurofrr

  // Submission and results.
  Ref<GameObject> WantToSubmitPanelBeforeTime, UndressedPanel, FailedPopUpAfterTime, FailedPanelOfMulti, PanelForWait;
  Ref<GameObject> YouWinningImg, OtherWinnerImg, WinerTextMy, WinerTextOther, NextbtnMultiEvent;
  Ref<ui::Image> OtherIcon, MyIcon;
  std::vector<SpritePtr> MyIcon_ArrayRound;  // the player's avatars, indexed by "PicNo" - 1
  Ref<AudioSource> CompletionSound;

  void remap(const CloneMap& map) {
    for (auto* t : {&Min, &sec, &WaitMin, &WaitSec}) t->remap(map);
    for (auto* i : {&SceneFlagIcon, &WaitOtherIcon, &WaitOtherFlag, &OtherIcon, &MyIcon}) i->remap(map);
    for (auto* o : {&TimesUpPanel, &LoadingAnim, &WaitLoading, &WaitTick, &WantToSubmitPanelBeforeTime, &UndressedPanel,
                    &FailedPopUpAfterTime, &FailedPanelOfMulti, &PanelForWait, &YouWinningImg, &OtherWinnerImg,
                    &WinerTextMy, &WinerTextOther, &NextbtnMultiEvent}) {
      o->remap(map);
    }
    CompletionSound.remap(map);
  }
};

}  // namespace qv
