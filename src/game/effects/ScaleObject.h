#pragma once
// Pulses the object from start: its scale grows by 0.1 on x and y over 0.5 s (in-back ease) and
// back, for ever.
#include "engine/core/Behaviour.h"

namespace qv {

class ScaleObject : public Script<ScaleObject> {
 public:
  static constexpr float kGrowth = 0.1f;
  static constexpr float kSeconds = 0.5f;
  void start() override;
};

}  // namespace qv
