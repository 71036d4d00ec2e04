#pragma once
// Blinks the object's picture from start (BlinkLoop.h), one loop.
#include "engine/core/Behaviour.h"

namespace qv {

class BlinkEffect : public Script<BlinkEffect> {
 public:
  void start() override;
};

}  // namespace qv
