#pragma once
// The headless autoplay demo: a short scripted bot that plays whatever scenes are loaded. Every
// `tapInterval` seconds it taps one of the buttons a player could tap now (active, interactable,
// on screen and not covered), chosen by its own generator so the game's random draws stay as
// they would be. The same seed gives the same play.
#include <cstdint>
#include <random>

#include "engine/harness/Harness.h"

namespace qv::app {

class DemoBot {
 public:
  DemoBot(Harness& harness, uint32_t seed) : harness_(harness), rng_(seed) {}

  double tapInterval = 0.8;  // seconds between taps

  // Plays for `seconds` of stepped time; logs each scene it sees and each tap ("[Demo] ...").
  void run(double seconds);
  int taps() const { return taps_; }

 private:
  // A button a player could tap now, or nullptr.
  GameObject* pickButton();

  Harness& harness_;
  std::mt19937 rng_;
  int taps_ = 0;
};

}  // namespace qv::app
