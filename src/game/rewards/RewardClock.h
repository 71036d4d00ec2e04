#pragma once
// The wall-clock periods of the timed rewards: a start stamp stored under "String" + the
// controller's ID (the local date-time in its 64-bit binary form, as decimal text) and the
// seconds left of a period of so many hours. The period runs on while the game is closed.
#include <string>

namespace qv {

class RewardClock {
 public:
  // "String" + id.
  static std::string KeyOf(int id);
  // Stores now as the start of controller id's period.
  static void StartPeriod(int id);
  // Whole seconds left of a period of `hours` begun at the stored start (negative once over). A
  // start that is missing or does not parse starts a new period now, with one log line.
  static int RemainingSeconds(int id, float hours);
  // "{0:D2}:{1:D2}:{2:D2}": hours, minutes, seconds; 3725 -> "01:02:05", 100 h -> "100:00:00".
  static std::string Label(int seconds);
};

}  // namespace qv
