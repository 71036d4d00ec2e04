#pragma once
// The lucky wheel's note that the first spin is free (our own addition): on start it hides itself
// once the device has spun the wheel ("FirstTimeCheck" set); the scene hides it as the first spin
// starts (the spin button's press), so it never shows beside the lock that later spins need.
#include "engine/core/Behaviour.h"

namespace qv {

class FreeSpinHint : public Script<FreeSpinHint> {
 public:
  void start() override;
};

}  // namespace qv
