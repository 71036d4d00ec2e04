/*
 * Reads the stored scenario afresh on each enabling and gives the two layouts opposite states, so
 * they swap together.
 */
#include "game/description/SelectionAb_Test.h"

#include "engine/store/Prefs.h"
#include "game/state/StoredKeys.h"

namespace qv {

void SelectionAb_Test::onEnable() {
  const bool abtest = Prefs::getInt(keys::GameScenario) == 1;
  if (GameObject* s = abtest_Selection.get()) s->setActive(abtest);
  if (GameObject* s = default_Selection.get()) s->setActive(!abtest);
}

}  // namespace qv
