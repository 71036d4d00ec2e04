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
  // Whole seconds left of a period of `hours` begun at the stored start: negative once over, down
  // to minus one period, which a start however long ago gives; never more than the period, which
  // is what a start later than now gives (the device's clock was set back). A start that is
  // missing or does not parse starts a new period now, with one log line. A period that is not a
  // positive number of hours is over at once; one beyond the range of an int ends there.
  static int RemainingSeconds(int id, float hours);
  // The whole seconds of a period of `hours`, as above: 24 -> 86400, 0.001 -> 3.
  static int PeriodSeconds(float hours);
  // "{0:D2}:{1:D2}:{2:D2}": hours, minutes, seconds; 3725 -> "01:02:05", 100 h -> "100:00:00".
  // Below 0 it shows "00:00:00".
  static std::string Label(int seconds);
};

}  // namespace qv
