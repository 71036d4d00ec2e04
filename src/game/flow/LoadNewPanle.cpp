/*
 * After a scaled delay, shows one canvas and hides the other, skipping whichever is unset.
 */
#include "game/flow/LoadNewPanle.h"

namespace qv {

void LoadNewPanle::ShowOldCanvse() { startRoutine(Swap()); }

Routine LoadNewPanle::Swap() {
  co_await WaitSeconds{kDelay};
  if (GameObject* old = OldCanvse.get()) old->setActive(true);
  if (GameObject* fresh = NewCanvse.get()) fresh->setActive(false);
}

}  // namespace qv
