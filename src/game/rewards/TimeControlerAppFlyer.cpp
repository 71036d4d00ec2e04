#include "game/rewards/TimeControlerAppFlyer.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/rewards/RewardClock.h"
#include "game/state/StoredKeys.h"

namespace qv {

void TimeControlerAppFlyer::describe(OpTable<TimeControlerAppFlyer>& ops) {
  ops.add("StartTimerAgain", &TimeControlerAppFlyer::StartTimerAgain);
}

void TimeControlerAppFlyer::start() {
  if (Prefs::getInt(keys::TimeStartFlayer, 0) == 0) StartPeriod();
}

void TimeControlerAppFlyer::StartTimerAgain() {
  if (Prefs::getInt(keys::TimeStartFlayer, 0) != 0) {
    startRoutine(CheckNextFrame());
  } else {
    StartPeriod();
    // From now on start() leaves the stamp alone and later calls only check it.
    Prefs::setInt(keys::TimeStartFlayer, 1);
  }
}

void TimeControlerAppFlyer::StartPeriod() {
  RewardClock::StartPeriod(ID);
  startRoutine(CheckNextFrame());
}

Routine TimeControlerAppFlyer::CheckNextFrame() {
  co_await NextFrame{};
  // One second left already counts as over: 1 - 1 = 0 is below 1, while 2 - 1 = 1 is not.
  if (RewardClock::RemainingSeconds(ID, TotalTimeInHours) - 1 < 1) {
    Log::write(LogLevel::Error, "remaining time <= 0");
    Prefs::setInt(keys::TimeForAppFlayer, 1);
  }
}

}  // namespace qv
