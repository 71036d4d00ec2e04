#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <deque>

#include "engine/audio/NullAudioBackend.h"

namespace qv {

namespace {
constexpr size_t kMaxRecorded = 1000;

struct ListenerState {
  float volume = 1;
  bool paused = false;
  AudioBackend* backend = nullptr;
  NullAudioBackend silent;
  std::deque<AudioListener::Played> played;  // the oldest dropped in O(1) once full
};

// Built on first use, so callers need no set-up order.
ListenerState& state() {
  static ListenerState s;
  return s;
}
}  // namespace

float AudioListener::volume() { return state().volume; }
void AudioListener::setVolume(float volume) { state().volume = std::clamp(volume, 0.f, 1.f); }
bool AudioListener::pause() { return state().paused; }
void AudioListener::setPause(bool paused) { state().paused = paused; }

// Falls back to the built-in silent back end, so the reference is valid even when none was set.
AudioBackend& AudioListener::backend() {
  ListenerState& s = state();
  return s.backend ? *s.backend : s.silent;
}
void AudioListener::setBackend(AudioBackend* backend) { state().backend = backend; }

const std::deque<AudioListener::Played>& AudioListener::played() { return state().played; }

bool AudioListener::wasPlayed(std::string_view clip) {
  const auto& p = state().played;
  return std::any_of(p.begin(), p.end(), [&](const Played& x) { return x.clip == clip; });
}

void AudioListener::clearPlayed() { state().played.clear(); }

void AudioListener::record(Played played) {
  auto& p = state().played;
  while (p.size() >= kMaxRecorded) p.pop_front();
  p.push_back(std::move(played));
}

void AudioListener::reset() {
  ListenerState& s = state();
  s.volume = 1;
  s.paused = false;
  // Drops the pointer only; voices already playing there are not stopped.
  s.backend = nullptr;
  s.played.clear();
}

}  // namespace qv
