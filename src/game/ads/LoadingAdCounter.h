#pragma once
// The loading-ad panel: ClosePanelCallAd (an animation event) hides the panel 0.3 s later.
#include "engine/core/Behaviour.h"

namespace qv {

class LoadingAdCounter : public Script<LoadingAdCounter> {
 public:
  static void describe(OpTable<LoadingAdCounter>& ops);
  void ClosePanelCallAd();
  void DisbalePanel();
};

}  // namespace qv
