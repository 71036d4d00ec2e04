#pragma once
// The loading-ad panel: ClosePanelCallAd (an animation event) hides the panel 0.3 s later.
#include "engine/core/Behaviour.h"

namespace qv {

class LoadingAdCounter : public Script<LoadingAdCounter> {
 public:
  static void describe(OpTable<LoadingAdCounter>& ops);
  static constexpr float kCloseDelay = 0.3f;  // seconds from ClosePanelCallAd to the panel's closing
  void ClosePanelCallAd();
  void DisbalePanel();
};

}  // namespace qv
