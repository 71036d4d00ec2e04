#pragma once
// A sound source on an object: one main clip (play, pause, stop, loop) plus any number of
// overlapping one-shots, sent to the listener's back end (AudioListener.h).
//
// Each voice keeps its own clock in unscaled time: it advances by the frame's real time times
// `pitch`, and ends when it reaches the clip's length (so a clip of 1 s at pitch 2 plays for
// 0.5 s) unless it loops. Time scale does not slow sounds; the listener's pause and pause()
// hold them in place. A voice started during a frame begins advancing on the next frame.
//
//   play()          starts the main clip from its beginning (again, if it was playing);
//   playOneShot(c)  starts `c` beside whatever plays; it never loops, and stop() ends it too;
//   pause()         holds every voice; isPlaying() is false until unPause() or play();
//   enable          with playOnAwake and a clip, play(); disable or destroy stops everything.
//
// Changes to volume, pitch and mute reach playing voices on the next update. Every start is
// recorded with the listener (clip name, object, time, final volume).
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/audio/SoundClip.h"

namespace qv {

class AudioSource : public Script<AudioSource> {
 public:
  static void describe(OpTable<AudioSource>& ops);

  SoundPtr clip;
  float volume = 1;         // 0..1
  float pitch = 1;          // playback speed; 0 holds the sound, negative counts as 0
  bool loop = false;        // the main clip starts over at its end
  bool mute = false;        // plays on in silence (its clock runs)
  bool playOnAwake = true;
  bool ignoreListenerPause = false;  // for sounds that go on while the game is paused

  void play();
  void playOneShot(SoundPtr oneShot, float volumeScale = 1);
  void stop();
  void pause();
  void unPause();
  // True while the main clip or a one-shot sounds and the source is not paused.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the main clip (0 when it does not play).
  float time() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void update() override;

 private:
  struct Voice {
    SoundPtr clip;
    double position = 0;  // seconds into the clip
    float volumeScale = 1;
    bool oneShot = false;
    VoiceId id = 0;
    uint64_t startFrame = 0;
    float sentVolume = -1, sentPitch = -1;
    bool sentPaused = false;
  };
  // Voices belong to one source: a copied source starts silent.
  struct Voices {
    std::vector<Voice> list;
    Voices() = default;
    Voices(const Voices&) {}
    Voices& operator=(const Voices&) { return *this; }
  };

  bool start(SoundPtr sound, float volumeScale, bool oneShot);
  void sync(Voice& voice);
  float finalVolume(const Voice& voice) const;
  bool held() const;
  void stopVoice(Voice& voice);

  Voices voices_;
  bool paused_ = false;
};

}  // namespace qv
