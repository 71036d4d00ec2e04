#include "game/studio/UnlockPanelOpen.h"

#include "engine/core/World.h"

namespace qv {

// A closed panel would never be disabled again to give the time back, so it does not stop it.
void UnlockPanelOpen::TimeStop() {
  if (gameObject().activeInHierarchy()) world().setTimeScale(0);
}

void UnlockPanelOpen::onDisable() { world().setTimeScale(1); }

}  // namespace qv
