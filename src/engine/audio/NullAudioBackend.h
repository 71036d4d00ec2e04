#pragma once
// The silent audio back end: hands out voice numbers and plays nothing. Selected by default, so
// headless runs and tests need no audio device.
#include "engine/audio/AudioBackend.h"

namespace qv {

class NullAudioBackend : public AudioBackend {
 public:
  VoiceId play(const SoundPtr&, float, float, bool) override { return ++last_; }
  void stop(VoiceId) override {}
  void setPaused(VoiceId, bool) override {}
  void setVolume(VoiceId, float) override {}
  void setPitch(VoiceId, float) override {}
  const char* name() const override { return "null"; }

 private:
  VoiceId last_ = 0;
};

}  // namespace qv
