#include "game/flow/PlayAnimAfter.h"

#include "engine/animation/Animator.h"
#include "engine/store/Prefs.h"
#include "game/flow/PopupHandler_ZK.h"
#include "game/state/GameManager.h"
#include "game/state/StoredKeys.h"

namespace qv {

void PlayAnimAfter::start() {
  instance.claim(*this);
  invoke("Wait", kDelay);
}

void PlayAnimAfter::Wait() {
  const bool promptShowing = PopupHandler_ZK::instance && PopupHandler_ZK::instance->showingRatePopup;
  // Returning here hands the start over to RateUsCheckObj::Thanks. Once "AppRate" is 1, the prompt
  // flag no longer holds the animation back.
  if (Prefs::getInt(keys::AppRate, 0) != 1 && promptShowing) return;
  PlayAfterPanel();
}

void PlayAnimAfter::PlayAfterPanel() {
  GameObject* holder = GameManager::Instance().CountryType == 0 ? IndiObj.get() : VelmoranObj.get();
  Animator* animator = holder ? holder->getComponent<Animator>() : nullptr;
  if (!animator) return;
  animator->setEnabled(true);
  animator->play(kCardsState);
}

}  // namespace qv
