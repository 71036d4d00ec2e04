#pragma once
// What makes sound: the contract an audio output implements (SDL's audio device for the
// window, the silent NullAudioBackend headless). Sources (AudioSource.h) keep the clock of every
// voice themselves, so a back end only plays, stops and adjusts; it never reports back.
//
// Volumes are final: the source's volume, mute and the listener's volume already applied.
// Calls come from the main thread. A call for a voice that has ended or was never started is
// ignored; an unsupported call logs once and does nothing.
#include <algorithm>

#include "engine/audio/SoundClip.h"

namespace qv {

// A back end's number for one playing sound; 0 is no voice.
using VoiceId = int;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts `clip` at `volume` (0..1) and `pitch` (1 = as recorded, 2 = an octave up and twice as
  // fast); a looping voice plays until stopped. Returns 0 when it cannot play.
  virtual VoiceId play(const SoundPtr& clip, float volume, float pitch, bool loop) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setPaused(VoiceId voice, bool paused) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual void setPitch(VoiceId voice, float pitch) = 0;

  // For back ends the caller pumps (an SDL audio callback): fills `frames` interleaved float
  // frames of `channels` at `sampleRate`. Back ends that mix by themselves leave silence.
  virtual void mix(float* out, int frames, int channels, int /*sampleRate*/) {
    std::fill(out, out + static_cast<long>(frames) * channels, 0.f);
  }
  // For log lines: "null", "sdl".
  virtual const char* name() const = 0;
};

}  // namespace qv
