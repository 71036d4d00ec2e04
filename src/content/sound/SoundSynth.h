#pragma once
// A tiny synthesiser for the game's sound effects: sums short tones, each a wave with a pitch
// glide and an attack-release envelope, into mono 16-bit PCM.
//
//   SoundClip click = SoundSynth::render("Sounds/Click1", {{.wave = Wave::Sine, .fromHz = 1200,
//                                                            .toHz = 800, .length = 0.04f}});
//
// Output is deterministic (noise comes from a fixed-seed generator) and normalised so that the
// loudest sample is at most `peak` of full scale; every tone fades to zero, so clips end silent.
#include <initializer_list>
#include <span>
#include <string>

#include "engine/audio/SoundClip.h"

namespace qv {

class SoundSynth {
 public:
  enum class Wave { Sine, Square, Triangle, Noise };

  struct Tone {
    Wave wave = Wave::Sine;
    float fromHz = 440, toHz = 440;  // exponential glide over the tone's length
    float at = 0;                     // start, seconds into the clip
    float length = 0.1f;              // seconds
    float volume = 1;                 // relative to the other tones
    float attack = 0.005f;            // seconds to full volume
    float release = 0.6f;             // fraction of the length spent fading out (0..1)
  };

  static constexpr int kSampleRate = 22050;

  static SoundClip render(std::string name, std::span<const Tone> tones, float peak = 0.7f);
  static SoundClip render(std::string name, std::initializer_list<Tone> tones, float peak = 0.7f) {
    return render(std::move(name), std::span<const Tone>(tones.begin(), tones.size()), peak);
  }
};

}  // namespace qv
