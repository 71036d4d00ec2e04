#include "game/flow/Youtubebtn.h"

#include "engine/device/Application.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/store/Prefs.h"
#include "engine/device/RemoteSettings.h"
#include "game/state/Ledger.h"
#include "game/state/StoredKeys.h"

namespace qv {

void Youtubebtn::onEnable() {
  const bool show = RemoteSettings::getBool(kRemoteSetting, false) && Prefs::getInt(keys::YoutubeBtnClicked, 0) != 1;
  if (!show) gameObject().setActive(false);
}

void Youtubebtn::GoToLink() {
  if (Prefs::getInt(keys::YoutubeBtnClicked, 0) != 0) return;
  Application::openURL(URL);
  Ledger::Change("video channel").add(keys::TotalCoins, kReward).set(keys::YoutubeBtnClicked, 1).commit();
  gameObject().setActive(false);
  if (GameObject* coins = gameObject().world().find(kParticles)) {
    if (auto* particles = coins->getComponent<ParticleSystem>()) particles->play();
  }
  if (AudioSource* sound = CoinSound.get()) sound->play();
}

}  // namespace qv
