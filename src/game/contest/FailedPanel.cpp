/*
 * Closes two other panels when enabled, skipping whichever reference is empty.
 */
#include "game/contest/FailedPanel.h"

#include "engine/core/GameObject.h"

namespace qv {

void FailedPanel::onEnable() {
  for (const Ref<GameObject>* o : {&WantToExitPanel, &TimerPanel}) {
    if (GameObject* g = o->get()) g->setActive(false);
  }
}

}  // namespace qv
