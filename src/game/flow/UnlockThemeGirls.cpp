/*
 * Waits, then reveals a button, reading its reference only after the wait and skipping a null one.
 */
#include "game/flow/UnlockThemeGirls.h"

#include "engine/core/GameObject.h"

namespace qv {

Routine UnlockThemeGirls::ShowLater() {
  co_await WaitSeconds{kDelay};
  if (GameObject* button = NothanksBtn.get()) button->setActive(true);
}

}  // namespace qv
