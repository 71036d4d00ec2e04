/*
 * Sets the session's layout flag before it swaps the two panels.
 */
#include "game/description/AbTestCheck.h"

#include "game/state/GameManager.h"

namespace qv {

void AbTestCheck::onEnable() {
  GameManager::Instance().VelmoranABTest = 1;
  if (GameObject* p = AbtestPanel.get()) p->setActive(true);
  if (GameObject* p = OldPanel.get()) p->setActive(false);
}

}  // namespace qv
