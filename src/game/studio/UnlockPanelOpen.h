#pragma once
// On an unlock panel: TimeStop freezes game time (time scale 0: tweens and timed waits that follow
// game time stand still, buttons keep working) while the panel is open, and does nothing while it is
// closed, and in a versus round, whose clocks must keep running while the player unlocks an item;
// disabling the panel sets the time scale back to 1.
#include "engine/core/Behaviour.h"

namespace qv {

class UnlockPanelOpen : public Script<UnlockPanelOpen> {
 public:
  static void describe(OpTable<UnlockPanelOpen>& ops) { ops.add("TimeStop", &UnlockPanelOpen::TimeStop); }

  void TimeStop();
  void onDisable() override;
};

}  // namespace qv
