#pragma once
// The failed panel of a versus round: opening it hides WantToExitPanel and TimerPanel (the clock).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class FailedPanel : public Script<FailedPanel> {
 public:
  static void describe(OpTable<FailedPanel>&) {}

  Ref<GameObject> WantToExitPanel, TimerPanel;

  void onEnable() override;
  void remapRefs(const CloneMap& map) override {
    WantToExitPanel.remap(map);
    TimerPanel.remap(map);
  }
};

}  // namespace qv
