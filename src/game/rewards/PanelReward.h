#pragma once
// A reward note that hides itself 1.5 s after it is shown.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace qv {

class PanelReward : public Script<PanelReward> {
 public:
  static constexpr float kSeconds = 1.5f;
  void onEnable() override { startRoutine(HideLater()); }

 private:
  Routine HideLater() {
    co_await WaitSeconds{kSeconds};
    gameObject().setActive(false);
  }
};

}  // namespace qv
