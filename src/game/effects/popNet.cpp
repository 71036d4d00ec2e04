/*
 * Pairs a freeze on enabling with its release on disabling, through the global volume and time
 * scale.
 */
#include "game/effects/popNet.h"

#include "engine/core/GameObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"

namespace qv {

void popNet::onEnable() {
  AudioListener::setVolume(0);
  Time::setTimeScale(0);
}

void popNet::onDisable() {
  Time::setTimeScale(1);
  AudioListener::setVolume(1);
}

}  // namespace qv
