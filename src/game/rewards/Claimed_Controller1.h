#pragma once
// The timed prize gift: a countdown (ClaimedCountdown.h) checked every frame; when it is over
// "GiftBoxReward" = 1 (and the error log says "remaining time <= 0"). StartTimerAgain, after a
// prize, runs the countdown on or starts a new period, and locks the button again.
#include "engine/core/Singleton.h"
#include "game/rewards/ClaimedCountdown.h"

namespace qv {

class Claimed_Controller1 : public ClaimedCountdown<Claimed_Controller1> {
 public:
  static void describe(OpTable<Claimed_Controller1>& ops);

  static inline Singleton<Claimed_Controller1> instance;

  static constexpr const char* kReadyKey = keys::GiftBoxReward;
  static constexpr bool kCheckEverySecond = false;

  void awake() override { instance.claim(*this); }
  void OnPeriodOver();
  void StartTimerAgain() { Restart(); }
};

}  // namespace qv
