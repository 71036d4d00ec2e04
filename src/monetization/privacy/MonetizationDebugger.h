#pragma once
// The hidden log switch: an invisible immediate-mode button over the lower-right corner of the
// screen (x from 0.8 W, y from 0.75 H, measured from the top-left; 0.2 W by 0.25 H, laid out when
// created and again at each draw, so it stays in the corner when the resolution changes). Its object is
// destroyed 10 s after it starts. The fifth press turns runtime logging on for good on the device
// (MonetizationConstants::EnableLogs) and switches the engine's log output on; later presses do
// nothing more.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace qv {

class MonetizationDebugger : public Script<MonetizationDebugger> {
 public:
  int logsCount = 0;
  float width = 0.2f;
  float height = 0.25f;
  ui::Rect bottomRight;
  Color transparent{1, 1, 1, 0};

  void awake() override;
  void start() override;
  void onGUI() override;

  // bottomRight from the screen's current size.
  void layout();

  static constexpr float kLifetimeSeconds = 10.f;
  static constexpr int kTapsToEnable = 5;
};

}  // namespace qv
