#pragma once
// Sound output through SDL's audio device: its callback pulls our own mix (voices with pitch and
// volume, 16-bit stereo, SDL converting to what the device plays), so every source plays at any
// pitch. Where no audio device exists, open() fails with one log line and the game stays silent.
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace qv::platform {

class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  // Opens the default device (44.1 kHz stereo); false when there is none.
  bool open();

  VoiceId play(const SoundPtr& clip, float volume, float pitch, bool loop) override;
  void stop(VoiceId voice) override;
  void setPaused(VoiceId voice, bool paused) override;
  void setVolume(VoiceId voice, float volume) override;
  void setPitch(VoiceId voice, float pitch) override;
  void mix(float* out, int frames, int channels, int sampleRate) override;
  const char* name() const override { return "sdl"; }

 private:
  struct Voice {
    VoiceId id = 0;
    SoundPtr clip;
    double position = 0;  // in clip frames
    float volume = 1, pitch = 1;
    bool loop = false, paused = false;
  };
  Voice* find(VoiceId id);
  static void hook(void* self, unsigned char* stream, int bytes);

  std::mutex mutex_;  // the device's callback thread mixes while the main thread edits voices
  std::vector<Voice> voices_;
  VoiceId next_ = 1;
  bool open_ = false;
  uint32_t device_ = 0;  // SDL's device id
  int rate_ = 44100;
};

}  // namespace qv::platform
