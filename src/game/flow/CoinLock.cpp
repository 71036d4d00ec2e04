#include "game/flow/CoinLock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "game/flow/Vibration.h"
#include "game/state/Ledger.h"
#include "game/state/StoredKeys.h"

namespace qv {

CoinLock::Result CoinLock::Buy(GameObject& lock, int price) {
  if (price < 0) {
    Log::write(LogLevel::Warning, "LockedItems: price " + std::to_string(price) + " of \"" + lock.name() +
                                      "\" is below zero; nothing bought");
    return Result::Refused;
  }
  if (Prefs::getInt(keys::TotalCoins, 0) < price) {
    if (lock.transform().childCount() > 0) lock.transform().child(0)->gameObject().setActive(true);
    Vibration::Vibrate(kVibrateMilliseconds);
    return Result::TooFewCoins;
  }
  // The charge and the unlock are one commit: neither is stored without the other.
  if (!Ledger::Change("buys " + lock.name()).take(keys::TotalCoins, price).set(lock.name(), 1).commit()) {
    return Result::Refused;
  }
  if (Transform* card = lock.transform().parent()) {
    if (auto* cardButton = card->gameObject().getComponent<ui::Button>()) cardButton->setEnabled(true);
  }
  lock.setActive(false);
  return Result::Bought;
}

}  // namespace qv
