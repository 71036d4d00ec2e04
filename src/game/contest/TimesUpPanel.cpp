#include "game/contest/TimesUpPanel.h"


#include "engine/core/Log.h"
#include "game/GameLogTag.h"
#include "game/state/GameManager.h"
#include "game/studio/DressUp.h"

namespace qv {

void TimesUpPanel::describe(OpTable<TimesUpPanel>& ops) {
  ops.add("TimerStart", &TimesUpPanel::TimerStart);
  ops.add("StopAll", &TimesUpPanel::StopAll);
}

void TimesUpPanel::onEnable() {
  second = 10;
  show();  // the first frame drawn shows 10, not what the last opening counted down to
  if (DressUp* d = DressUp::instance) d->round.TimesUpPanelShow = true;
  TimerStart();
}

void TimesUpPanel::update() {
  failWhenOver();
  show();
}

void TimesUpPanel::TimerStart() {
  // Stops the earlier countdown first; two running together would take off two seconds per tick.
  stopAllRoutines();
  startRoutine(Countdown());
}

void TimesUpPanel::StopAll() { stopAllRoutines(); }

Routine TimesUpPanel::Countdown() {
  for (;;) {
    co_await WaitSeconds{1};
    if (second <= 0) break;
    --second;
    show();
  }
  failWhenOver();
}

void TimesUpPanel::failWhenOver() {
  // `mb` lets the failure through once, and a submitted look blocks it even at zero.
  if (second > 0 || !mb || GameManager::Instance().SubmitIsTrue) return;
  mb = false;
  second = 0;
  show();
  stopAllRoutines();
  Log::info(LogTag::DressUp, "PopUp Time Finish");
  if (GameObject* ask = WantToModifyPanel.get()) ask->setActive(false);
  gameObject().setActive(false);
  if (GameObject* failed = FailedPanel.get()) failed->setActive(true);
}

void TimesUpPanel::show() {
  if (ui::Text* t = sec.get()) t->setNumber(second < 0 ? 0 : second, 2);
}

void TimesUpPanel::remapRefs(const CloneMap& map) {
  sec.remap(map);
  FailedPanel.remap(map);
  WantToModifyPanel.remap(map);
}

}  // namespace qv
