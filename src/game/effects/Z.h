#pragma once
// Spins the object clockwise: every frame speed -= frame time * multiple, and the object's
// rotation about z is speed degrees.
#include "engine/core/Behaviour.h"

namespace qv {

class Z : public Script<Z> {
 public:
  float speed = 0;        // degrees
  float multiple = 200;   // degrees per second
  void update() override;
};

}  // namespace qv
