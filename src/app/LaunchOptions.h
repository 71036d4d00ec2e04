#pragma once
// The game executable's command line.
//
//   princess [--headless] [--scenario FILE] [--data-dir DIR] [--fresh] [--files-dir DIR] [--seed N]
//            [--fps N] [--demo] [--screenshot FILE] [--ad-profile FILE] [--sandbox] [--measure-startup]
//            [--verbose] [--help]
//
// Values follow their option as the next word or after '=' ("--fps 30", "--fps=30"). A later
// option of the same name wins. Bad input (an unknown option, a missing or malformed value, a
// stray word) leaves `error` saying which; the caller prints it with usage() and exits non-zero.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// The environment variable that sets the program's files folder when --files-dir is not given.
inline constexpr const char* kFilesDirVariable = "PRINCESS_FILES_DIR";

struct LaunchOptions {
  bool headless = false;     // no window: the stepped clock
  std::string scenario{};    // run this scenario file, then exit with its result
  std::string dataDir{};     // the persistent data folder; "" for the platform's default
  bool fresh = false;        // empty the data folder first
  std::string filesDir{};    // the program's own files (assets/, data/); "" for the usual place
  uint32_t seed = 12345;     // seed of every random draw
  bool seedGiven = false;
  float fps = 60;            // frames per second of the stepped clock, 1 to 1000
  bool demo = false;         // the headless autoplay demo
  std::string screenshot{};  // PNG written at the end of the demo
  std::string adProfile{};   // the ad SDK stand-ins' profile file; "" for the shipped one
  bool sandbox = false;      // the engine sandbox scene instead of the game
  bool measureStartup = false;  // print the milliseconds to the window's first frame, then quit
  bool verbose = false;      // echo info log lines and scenario steps
  bool help = false;
  std::string error{};       // non-empty when the command line is bad

  // `args` without the program name.
  static LaunchOptions parse(std::span<const std::string_view> args);
  static LaunchOptions parse(int argc, const char* const* argv);
  static std::string usage();
};

}  // namespace qv
