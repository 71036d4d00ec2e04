/*
 * Keeps timed rewards as one stored start stamp per controller and works out the time left from
 * the clock at each call, so nothing has to tick in between.
 */
#include "game/rewards/RewardClock.h"

#include <cmath>
#include <cstdio>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/state/StoredKeys.h"

namespace qv {

std::string RewardClock::KeyOf(int id) { return keys::TimerStampPrefix + std::to_string(id); }

void RewardClock::StartPeriod(int id) { Prefs::setString(KeyOf(id), std::to_string(DateTime::nowLocalBinary())); }

int RewardClock::RemainingSeconds(int id, float hours) {
  const std::string key = KeyOf(id);
  const std::string stored = Prefs::getString(key, "");
  const auto stamp = DateTime::parseStamp(stored);
  // An unreadable stamp is replaced in the store, and this call counts from now, so it returns
  // about the full period.
  if (!stamp) {
    Log::write(LogLevel::Warning, "\"" + key + "\" holds no start time (\"" + stored + "\"); a new period starts now");
    StartPeriod(id);
  }
  const int64_t start = stamp ? DateTime::fromBinary(*stamp).ticks : DateTime::fromBinary(DateTime::nowLocalBinary()).ticks;
  const int64_t now = DateTime::fromBinary(DateTime::nowLocalBinary()).ticks;
  const int64_t ticks = now - start;
  // Rounds down for negative spans too: with the clock set back by one tick, elapsed is -1, not 0.
  const int64_t elapsed = ticks >= 0 ? ticks / DateTime::kTicksPerSecond : -((-ticks + DateTime::kTicksPerSecond - 1) / DateTime::kTicksPerSecond);
  // 12 h with 43201 s elapsed gives 43200 - 43201 = -1.
  return static_cast<int>(std::floor(hours * 3600.f - static_cast<float>(elapsed)));
}

std::string RewardClock::Label(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
  return text;
}

}  // namespace qv
