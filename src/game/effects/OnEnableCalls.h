#pragma once
// Shown: restarts the object's own animation from its first frame.
#include "engine/core/Behaviour.h"

namespace qv {

class OnEnableCalls : public Script<OnEnableCalls> {
 public:
  void onEnable() override;
};

}  // namespace qv
