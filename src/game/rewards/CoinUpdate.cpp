/*
 * Copies the stored coin balance into the label each frame, counting a missing balance as 0.
 */
#include "game/rewards/CoinUpdate.h"

#include "engine/store/Prefs.h"
#include "game/flow/MainSelection.h"
#include "game/state/StoredKeys.h"

namespace qv {

void CoinUpdate::update() {
  if (ui::Text* text = CoinsAre.get()) text->text = MainSelection::TwoDigits(Prefs::getInt(keys::TotalCoins, 0));
}

}  // namespace qv
