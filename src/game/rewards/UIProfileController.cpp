/*
 * Sets the counters once at start from the running wheel's sectors; a counter that no sector
 * touches keeps the state it had.
 */
#include "game/rewards/UIProfileController.h"

#include "engine/core/GameObject.h"
#include "game/rewards/GameController.h"

namespace qv {

void UIProfileController::start() {
  const GameController* wheel = GameController::ins;
  if (!wheel) return;
  for (size_t i = 0; i < wheel->PiecesOfWheel.size(); ++i) {
    const RewardEnum kind = wheel->PiecesOfWheel[i].rewardCategory;
    // Hiding goes by position, showing by kind. Sectors are applied in order, so a later one can
    // show a counter hidden here.
    if (kind == RewardEnum::None) {
      if (i < UIProfileElements.size())
        if (GameObject* o = UIProfileElements[i].UIElement.get()) o->setActive(false);
      continue;
    }
    for (Element& e : UIProfileElements)
      if (e.rewardType == kind)
        if (GameObject* o = e.UIElement.get()) o->setActive(true);
  }
}

}  // namespace qv
