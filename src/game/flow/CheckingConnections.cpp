/*
 * Runs one delayed reachability check and applies its result to the notice, the listener volume
 * and the time scale.
 */
#include "game/flow/CheckingConnections.h"

#include "engine/device/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "game/state/GameManager.h"

namespace qv {

Routine CheckingConnections::Check() {
  co_await WaitSeconds{2.f};
  const bool online = Application::internetReachability() != NetworkReachability::NotReachable;
  if (GameObject* notice = obj.get()) notice->setActive(!online);
  // With SoundOn false the volume stays untouched, so coming online cannot undo a mute.
  if (GameManager::Instance().SoundOn) AudioListener::setVolume(online ? 1.f : 0.f);
  if (online) Time::setTimeScale(1.f);
}

}  // namespace qv
