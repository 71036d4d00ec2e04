#pragma once
// On a loading panel: an MRec while the panel is shown.
#include "engine/core/Behaviour.h"

namespace qv {

class BigBannerLoading : public Script<BigBannerLoading> {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace qv
