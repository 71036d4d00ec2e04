#include "game/studio/UnlockPanelOpen.h"

#include "engine/core/World.h"

namespace qv {

void UnlockPanelOpen::TimeStop() { world().setTimeScale(0); }

void UnlockPanelOpen::onDisable() { world().setTimeScale(1); }

}  // namespace qv
