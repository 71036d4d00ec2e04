#pragma once
// The game demo's last act, so that its last frame shows a finished look with no dialog over it.
// A full-screen ad the bot left on screen is closed as the player would close it; then the Indian
// princess's free round is loaded, dressed through her item grids (a lehenga, jewellery, a crown,
// hair and lips, a background) and OK shows the finished look. The act is a scenario in the step
// language of tests/scenarios, played on the demo's harness.
#include <string_view>

namespace qv {
class Harness;
}

namespace qv::app {

class DemoFinale {
 public:
  DemoFinale() = delete;

  // Plays the act; true once the finished look is on screen. A step that fails stops it with one
  // "[Demo]" line naming the step (the game has quit, or a scene no longer has what it taps).
  static bool play(Harness& harness);
  // The scenario it plays.
  static std::string_view script();
};

}  // namespace qv::app
