#include "game/rewards/FreeSpinHint.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/state/StoredKeys.h"

namespace qv {

void FreeSpinHint::start() {
  if (Prefs::getInt(keys::FirstTimeCheck, 0) != 0) gameObject().setActive(false);
}

}  // namespace qv
