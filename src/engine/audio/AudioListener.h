#pragma once
// The one listener of the game: the global volume and pause that every AudioSource follows, the
// audio back end in use, and the record of the sounds started, which tests and scenarios read
// ("was the click played?").
//
// Paused sources keep their place and do not advance until the pause is lifted (unless a source
// ignores the listener's pause). Volume and pause reach playing voices on their next update.
// Main thread only. The state is process-wide; reset() restores the defaults (tests, restarts).
#include <deque>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace qv {

class AudioListener {
 public:
  // 0..1, multiplies every source's volume; values outside are clamped.
  static float volume();
  static void setVolume(float volume);
  static bool pause();
  static void setPause(bool paused);

  // The back end sounds go to; nullptr selects the silent one. Not owned: it must outlive its use.
  static AudioBackend& backend();
  static void setBackend(AudioBackend* backend);

  struct Played {
    std::string clip;    // the clip's name (its resource path)
    std::string object;  // name of the source's object
    double time = 0;     // unscaled seconds of the world when it started
    float volume = 0;    // final volume (0 when muted or the listener is at 0)
    bool oneShot = false;
  };
  // Sounds started, oldest first (at most the last 1,000).
  static const std::deque<Played>& played();
  static bool wasPlayed(std::string_view clip);
  static void clearPlayed();
  static void record(Played played);

  // Volume 1, no pause, the silent back end, an empty record.
  static void reset();
};

}  // namespace qv
