#pragma once
// The game's sound effects, synthesised on first use and served to Resources by path.
//
//   "Sounds/Click1".."Sounds/Click4"   button clicks (the dress-up scenes use all four, menus 1..3)
//   "Sounds/Task1".."Sounds/Task5"     an item put on
//   "Sounds/Coin", "Sounds/Camera", "Sounds/Celebration", "Sounds/Confetti", "Sounds/Completion",
//   "Sounds/Close", "Sounds/Star", "Sounds/WheelTick", "Sounds/WheelSpin"
//   "Sounds/GameMusic", "Sounds/SelectionMusic"   short loops
//
// Clips are mono 16-bit at SoundSynth::kSampleRate. Thread-safe; clips are made once and shared.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/resource/Resources.h"

namespace qv {

class SoundLibrary {
 public:
  SoundLibrary();
  ~SoundLibrary();

  // The clip for a path; nullptr for a path not served here.
  SoundPtr clip(std::string_view path) const;
  // Every path served, sorted.
  std::vector<std::string> paths() const;
  // This library as a Resources provider of sounds; it shares the library's clips.
  Resources::Provider provider() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace qv
