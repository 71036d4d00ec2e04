#include "game/studio/UnlockPanelOpen.h"

#include "engine/core/World.h"
#include "game/studio/DressUp.h"

namespace qv {

// A closed panel would never be disabled again to give the time back, so it does not stop it. In a
// versus round game time runs on: the contest clock and the opponent's keep one tick a second.
void UnlockPanelOpen::TimeStop() {
  if (!gameObject().activeInHierarchy()) return;
  if (DressUp* d = DressUp::instance; d && d->versusScene()) return;
  world().setTimeScale(0);
}

void UnlockPanelOpen::onDisable() { world().setTimeScale(1); }

}  // namespace qv
