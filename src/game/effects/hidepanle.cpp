/*
 * Joins a panel that hides itself, through a routine started on each enabling, with two operations
 * callable by name for popups and a toast.
 */
#include "game/effects/hidepanle.h"

#include "engine/core/GameObject.h"

#include "monetization/logger/MobileToast.h"

namespace qv {

void hidepanle::onEnable() { startRoutine(HideLater()); }

Routine hidepanle::HideLater() {
  co_await WaitSeconds{time};
  gameObject().setActive(false);
}

void hidepanle::FalseOtherAll() {
  for (auto& p : Popups) {
    if (GameObject* o = p.get()) o->setActive(false);
  }
}

void hidepanle::ActivePopUp(int) { MobileToast::Show(kAvatarToast, true); }

}  // namespace qv
