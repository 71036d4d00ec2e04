#pragma once
// On the exit-confirmation panel: an MRec while the panel is shown.
#include "engine/core/Behaviour.h"

namespace qv {

class BigBannerExit : public Script<BigBannerExit> {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace qv
