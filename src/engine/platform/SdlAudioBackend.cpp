#include "engine/platform/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace qv::platform {

SdlAudioBackend::~SdlAudioBackend() {
  if (!open_) return;
  SDL_CloseAudioDevice(device_);  // waits for a callback in progress
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning(LogTag::Audio, std::string("no audio: ") + SDL_GetError() + "; the game stays silent");
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioBackend::hook;
  want.userdata = this;
  SDL_AudioSpec got{};
  // SDL converts to whatever the device plays, so the mix is always 16-bit stereo at `got.freq`.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    Log::warning(LogTag::Audio, std::string("no audio device: ") + SDL_GetError() + "; the game stays silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  rate_ = got.freq;
  open_ = true;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

SdlAudioBackend::Voice* SdlAudioBackend::find(VoiceId id) {
  for (auto& v : voices_) if (v.id == id) return &v;
  return nullptr;
}

VoiceId SdlAudioBackend::play(const SoundPtr& clip, float volume, float pitch, bool loop) {
  // An empty clip is refused because mix() wraps positions by the clip's length. Ids start at 1,
  // which leaves 0 to mean that nothing was started.
  if (!open_ || !clip || clip->frames() == 0) return 0;
  std::lock_guard lock(mutex_);
  Voice v;
  v.id = next_++;
  v.clip = clip;
  v.volume = volume;
  v.pitch = pitch;
  v.loop = loop;
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void SdlAudioBackend::stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void SdlAudioBackend::setPaused(VoiceId voice, bool paused) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(voice)) v->paused = paused;
}

void SdlAudioBackend::setVolume(VoiceId voice, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(voice)) v->volume = volume;
}

void SdlAudioBackend::setPitch(VoiceId voice, float pitch) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(voice)) v->pitch = pitch;
}

void SdlAudioBackend::mix(float* out, int frames, int channels, int sampleRate) {
  std::fill(out, out + static_cast<long>(frames) * channels, 0.f);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.paused) continue;
    const SoundClip& c = *v.clip;
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device steps by 0.5,
    // so each clip frame is used twice.
    const double step = v.pitch * c.sampleRate / sampleRate;
    const size_t n = c.frames();
    for (int f = 0; f < frames && v.clip; ++f) {
      if (v.position >= static_cast<double>(n)) {
        if (!v.loop) {
          v.clip = nullptr;
          break;
        }
        // Keeps the overshoot so that loops stay in time: in a 100-frame clip, position 101.5
        // becomes 1.5.
        v.position = std::fmod(v.position, static_cast<double>(n));
      }
      const size_t i = static_cast<size_t>(v.position);
      for (int ch = 0; ch < channels; ++ch) {
        const int src = c.channels == 1 ? 0 : std::min(ch, c.channels - 1);
        out[f * channels + ch] += c.samples[i * c.channels + src] / 32768.f * v.volume;
      }
      v.position += step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
}

void SdlAudioBackend::hook(void* self, unsigned char* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  const int frames = bytes / 4;
  thread_local std::vector<float> buffer;
  buffer.resize(static_cast<size_t>(frames) * 2);
  backend->mix(buffer.data(), frames, 2, backend->rate_);
  auto* pcm = reinterpret_cast<int16_t*>(stream);
  for (int i = 0; i < frames * 2; ++i) {
    // Voices can add up past full scale; without the clamp a sum of 1.5 would not fit in 16 bits.
    pcm[i] = static_cast<int16_t>(std::clamp(buffer[i], -1.f, 1.f) * 32767.f);
  }
}

}  // namespace qv::platform
