#pragma once
// The timed free spin: a countdown (ClaimedCountdown.h) checked every second; when it is over
// "SpinMoves" = 1 and the spin's button is usable for good.
#include "game/rewards/ClaimedCountdown.h"

namespace qv {

class Claimed_Controller : public ClaimedCountdown<Claimed_Controller> {
 public:
  static void describe(OpTable<Claimed_Controller>& ops) { describeCountdown(ops); }

  static constexpr const char* kReadyKey = keys::SpinMoves;
  static constexpr bool kCheckEverySecond = true;
  void OnPeriodOver() {}
};

}  // namespace qv
