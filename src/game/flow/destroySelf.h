#pragma once
// Removes its own object `time` seconds (scaled) after being enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace qv {

class destroySelf : public Script<destroySelf> {
 public:
  float time = 0;
  void onEnable() override { world().destroy(gameObject(), time); }
};

}  // namespace qv
