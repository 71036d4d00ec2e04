/*
 * Turns a list of tones into one clip in two passes. The first adds each tone, shaped by its
 * envelope, into a float buffer where overlapping tones may exceed full scale. The second finds
 * the loudest sample and scales the whole buffer to 16 bits by it, so tone volumes matter only
 * relative to each other.
 */
#include "content/sound/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Log.h"

namespace qv {
namespace {

// With length 0.1 and release 0.6 the fade starts at 0.04, so t = 0.07 gives 0.03 / 0.06 = 0.5.
// With release 0 the fade would start at the length, which t never reaches, so nothing is divided
// by zero.
float envelope(float t, const SoundSynth::Tone& tone) {
  if (t < 0 || t >= tone.length) return 0;
  float gain = tone.attack > 0 ? std::min(1.f, t / tone.attack) : 1.f;
  const float fadeStart = tone.length * (1 - std::clamp(tone.release, 0.f, 1.f));
  if (t > fadeStart) gain *= (tone.length - t) / (tone.length - fadeStart);
  return gain;
}

}  // namespace

SoundClip SoundSynth::render(std::string name, std::span<const Tone> tones, float peak) {
  QV_ASSERT(peak > 0 && peak <= 1, "peak must be in (0, 1]");
  float end = 0;
  for (const Tone& t : tones) {
    QV_ASSERT(t.length > 0 && t.at >= 0 && t.fromHz > 0 && t.toHz > 0, "tone needs a length, a start and pitches");
    end = std::max(end, t.at + t.length);
  }
  const size_t frames = size_t(std::ceil(end * kSampleRate));
  std::vector<float> mix(frames, 0.f);
  uint32_t noise = 0x9e3779b9u;
  for (const Tone& t : tones) {
    const size_t first = size_t(t.at * kSampleRate);
    const size_t count = std::min(frames - first, size_t(t.length * kSampleRate));
    const float ratio = t.toHz / t.fromHz;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
      const float time = float(i) / kSampleRate;
      const float hz = t.fromHz * std::pow(ratio, time / t.length);
      // Phase is summed sample by sample so that the wave stays continuous while the pitch glides.
      phase += hz / kSampleRate;
      phase -= std::floor(phase);
      float v = 0;
      switch (t.wave) {
        case Wave::Sine: v = float(std::sin(2 * std::numbers::pi * phase)); break;
        case Wave::Square: v = phase < 0.5 ? 0.6f : -0.6f; break;
        case Wave::Triangle: v = float(4 * std::abs(phase - 0.5) - 1); break;
        case Wave::Noise:
          noise = noise * 1664525u + 1013904223u;
          v = float(int32_t(noise)) / 2147483648.f;
          break;
      }
      mix[first + i] += v * t.volume * envelope(time, t);
    }
  }
  float loudest = 0;
  for (float v : mix) loudest = std::max(loudest, std::abs(v));
  // A silent or empty mix gets gain 0 instead of a division by zero.
  const float gain = loudest > 0 ? peak * 32767.f / loudest : 0.f;
  SoundClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kSampleRate;
  clip.channels = 1;
  clip.samples.resize(frames);
  for (size_t i = 0; i < frames; ++i) clip.samples[i] = int16_t(std::lround(mix[i] * gain));
  return clip;
}

}  // namespace qv
