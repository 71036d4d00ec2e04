#include "game/rewards/Claimed_Controller1.h"

#include "engine/core/Log.h"

namespace qv {

void Claimed_Controller1::describe(OpTable<Claimed_Controller1>& ops) {
  describeCountdown(ops);
  ops.add("StartTimerAgain", &Claimed_Controller1::StartTimerAgain);
}

// Countdown calls this once per finished period, just before it unlocks the button and stores the
// ready flag.
void Claimed_Controller1::OnPeriodOver() { Log::write(LogLevel::Error, "remaining time <= 0"); }

}  // namespace qv
