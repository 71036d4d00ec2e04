/*
 * Restores a bought card when the scene starts by enabling the button on the lock's parent and
 * hiding the lock.
 */
#include "game/flow/ModeCardLock.h"

#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"

namespace qv {

void ModeCardLock::start() {
  // An absent key reads as 0, so an unbought lock stays in place.
  if (Prefs::getInt(gameObject().name(), 0) != 1) return;
  if (Transform* card = transform().parent()) {
    if (auto* button = card->gameObject().getComponent<ui::Button>()) button->setEnabled(true);
  }
  gameObject().setActive(false);
}

}  // namespace qv
