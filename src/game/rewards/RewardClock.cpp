#include "game/rewards/RewardClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/state/StoredKeys.h"

namespace qv {

std::string RewardClock::KeyOf(int id) { return keys::TimerStampPrefix + std::to_string(id); }

void RewardClock::StartPeriod(int id) { Prefs::setString(KeyOf(id), std::to_string(DateTime::nowLocalBinary())); }

int RewardClock::PeriodSeconds(float hours) {
  const double seconds = std::floor(static_cast<double>(hours * 3600.f));
  if (!(seconds > 0)) return 0;  // NaN included
  return seconds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(seconds);
}

int RewardClock::RemainingSeconds(int id, float hours) {
  const std::string key = KeyOf(id);
  const std::string stored = Prefs::getString(key, "");
  const auto stamp = DateTime::parseStamp(stored);
  const int64_t now = DateTime::nowLocalBinary();
  if (!stamp) {
    Log::write(LogLevel::Warning, "\"" + key + "\" holds no start time (\"" + stored + "\"); a new period starts now");
    Prefs::setString(key, std::to_string(now));
  }
  const int64_t elapsed = DateTime::secondsBetween(DateTime::fromBinary(stamp.value_or(now)).ticks, DateTime::fromBinary(now).ticks);
  const int64_t period = PeriodSeconds(hours);
  // A start later than now counts as now; one more than two periods ago as two periods ago.
  return static_cast<int>(period - std::clamp<int64_t>(elapsed, 0, 2 * period));
}

std::string RewardClock::Label(int seconds) {
  seconds = std::max(seconds, 0);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
  return text;
}

}  // namespace qv
