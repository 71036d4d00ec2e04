#pragma once
// How long the process has been running, counted from its start as the kernel recorded it (the
// start time in /proc/self/stat, in clock ticks since boot, compared with CLOCK_BOOTTIME), so the
// figure includes what ran before main: loading and linking the libraries, static initialisers.
//
// The kernel keeps the start in clock ticks (100 a second on Linux), so the figure is up to one
// tick too large, never too small. When /proc/self/stat cannot be read or parsed, one
// "[ProcessClock]" line says so and the figure counts from this module's static initialisation
// instead (before main, after the libraries were loaded). Safe from any thread.
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

class ProcessClock {
 public:
  ProcessClock() = delete;

  // Milliseconds since the process started.
  static double millisecondsSinceStart();
  // The start time (field 22, in clock ticks since boot) from the text of a /proc/<pid>/stat line;
  // nullopt when the line is malformed. The command name (field 2, in parentheses) may hold
  // blanks and parentheses of its own: the fields are counted from its last ')'.
  static std::optional<uint64_t> parseStartTicks(std::string_view statLine);
};

}  // namespace qv
