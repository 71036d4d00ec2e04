#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace qv {

namespace {
// Frame times summed in floats land a hair short of a clip's length.
constexpr double kPlayEps = 1e-5;
}  // namespace

void AudioSource::describe(OpTable<AudioSource>& ops) {
  ops.add("Play", &AudioSource::play);
  ops.add("Stop", &AudioSource::stop);
  ops.add("Pause", &AudioSource::pause);
  ops.add("UnPause", &AudioSource::unPause);
}

void AudioSource::play() {
  for (Voice& v : voices_.list) {
    if (!v.oneShot) stopVoice(v);
  }
  // Only main voices were ended above, so one-shots play on. This happens before the clip check,
  // so play without a clip still silences the old sound.
  std::erase_if(voices_.list, [](const Voice& v) { return v.clip == nullptr; });
  paused_ = false;
  if (!clip) {
    Log::warning(LogTag::Audio, "AudioSource of object \"" + gameObject().name() + "\" has no clip to play");
    return;
  }
  start(clip, 1, false);
}

void AudioSource::playOneShot(SoundPtr oneShot, float volumeScale) {
  if (!oneShot) {
    Log::warning(LogTag::Audio, "playOneShot on object \"" + gameObject().name() + "\" without a clip");
    return;
  }
  start(std::move(oneShot), volumeScale, true);
}

// `sound` must not be null; both callers check first, and even the warning reads its name.
bool AudioSource::start(SoundPtr sound, float volumeScale, bool oneShot) {
  if (!isActiveAndEnabled()) {
    Log::warning(LogTag::Audio, "cannot play \"" + sound->name + "\" on a disabled AudioSource of object \"" +
                              gameObject().name() + "\"");
    return false;
  }
  Voice v;
  v.clip = std::move(sound);
  v.volumeScale = volumeScale;
  v.oneShot = oneShot;
  v.startFrame = world().time().frameCount;
  v.sentVolume = finalVolume(v);
  v.sentPitch = std::max(pitch, 0.f);
  v.id = AudioListener::backend().play(v.clip, v.sentVolume, v.sentPitch, loop && !oneShot);
  // The back end's play takes no pause flag, so a voice started while the source is held is paused
  // here at once.
  sync(v);
  AudioListener::record({v.clip->name, gameObject().name(), world().time().unscaledTime, v.sentVolume, oneShot});
  voices_.list.push_back(std::move(v));
  return true;
}

void AudioSource::stop() {
  for (Voice& v : voices_.list) stopVoice(v);
  voices_.list.clear();
  // Without this, a one-shot started after stop would still be held by an earlier pause.
  paused_ = false;
}

void AudioSource::pause() {
  paused_ = true;
  for (Voice& v : voices_.list) sync(v);
}

void AudioSource::unPause() {
  // Must change before sync, which reads it through held; under the listener's pause the voices
  // stay held all the same.
  paused_ = false;
  for (Voice& v : voices_.list) sync(v);
}

// Looks at the source's own pause only: under the listener's pause it stays true.
bool AudioSource::isPlaying() const { return !paused_ && !voices_.list.empty(); }

float AudioSource::time() const {
  for (const Voice& v : voices_.list) {
    if (!v.oneShot) return static_cast<float>(v.position);
  }
  return 0;
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

void AudioSource::update() {
  if (voices_.list.empty()) return;  // most sources are silent most of the time
  const TimeState& t = world().time();
  const bool frozen = held();
  const double step = static_cast<double>(t.unscaledDeltaTime) * std::max(pitch, 0.f);
  for (Voice& v : voices_.list) {
    sync(v);
    if (frozen || v.startFrame == t.frameCount) continue;
    v.position += step;
    const double length = v.clip->length();
    if (v.position + kPlayEps < length) continue;
    if (loop && !v.oneShot && length > 0) {
      v.position = std::fmod(v.position, length);
    } else {
      stopVoice(v);
    }
  }
  std::erase_if(voices_.list, [](const Voice& v) { return v.clip == nullptr; });
}

bool AudioSource::held() const { return paused_ || (AudioListener::pause() && !ignoreListenerPause); }

float AudioSource::finalVolume(const Voice& voice) const {
  if (mute) return 0;
  return std::clamp(volume, 0.f, 1.f) * std::max(voice.volumeScale, 0.f) * AudioListener::volume();
}

// Sends what changed since the last call to the back end.
void AudioSource::sync(Voice& v) {
  if (!v.clip) return;
  AudioBackend& out = AudioListener::backend();
  const float vol = finalVolume(v);
  const float p = std::max(pitch, 0.f);
  const bool hold = held();
  if (vol != v.sentVolume) out.setVolume(v.id, v.sentVolume = vol);
  if (p != v.sentPitch) out.setPitch(v.id, v.sentPitch = p);
  if (hold != v.sentPaused) out.setPaused(v.id, v.sentPaused = hold);
}

// Leaves the voice in the list, so loops over it stay valid; the caller erases it afterwards.
void AudioSource::stopVoice(Voice& v) {
  if (v.clip) AudioListener::backend().stop(v.id);
  v.id = 0;
  v.clip = nullptr;
}

}  // namespace qv
