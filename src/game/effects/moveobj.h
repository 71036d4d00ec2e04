#pragma once
// Jiggles the object from start: a position tween to (local x + 0.01, local y + 0.01), the local
// values given as world coordinates, over 0.5 s (in-back ease) and back, for ever.
#include "engine/core/Behaviour.h"

namespace qv {

class moveobj : public Script<moveobj> {
 public:
  static constexpr float kOffset = 0.01f;
  static constexpr float kSeconds = 0.5f;
  void start() override;
};

}  // namespace qv
