/*
 * Switches the contest clock through DressUp's round state as the panel opens and closes.
 */
#include "game/contest/popupopen.h"

#include "engine/core/World.h"
#include "game/studio/DressUp.h"

namespace qv {

void popupopen::describe(OpTable<popupopen>& ops) {
  ops.add("TimeStop", &popupopen::TimeStop);
  ops.add("DisablePop", &popupopen::DisablePop);
}

// Also checks that a DressUp instance exists, which is why onEnable and onDisable use the pointer
// without testing it.
bool popupopen::pausesClock() const { return DressUp::instance && gameObject().name() != kUnlockPanelName; }

void popupopen::onEnable() {
  if (pausesClock()) DressUp::instance->round.TimePause = false;
}

void popupopen::onDisable() {
  if (!pausesClock()) return;
  DressUp::instance->round.TimePause = true;
  DressUp::instance->CallTimerAgain();
}

void popupopen::TimeStop() { world().setTimeScale(0); }

void popupopen::DisablePop() { world().setTimeScale(1); }

}  // namespace qv
