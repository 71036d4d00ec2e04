#pragma once
// A sound in memory: interleaved signed 16-bit PCM. Clips are shared and immutable once made.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv {

struct SoundClip {
  std::string name;              // resource path it was loaded by, e.g. "sounds/Click"
  int sampleRate = 44100;        // frames per second
  int channels = 1;              // 1 mono, 2 stereo (interleaved)
  std::vector<int16_t> samples;  // frames * channels values

  size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
  // Length in seconds.
  float length() const { return sampleRate > 0 ? float(frames()) / float(sampleRate) : 0.f; }
};

using SoundPtr = std::shared_ptr<const SoundClip>;

}  // namespace qv
