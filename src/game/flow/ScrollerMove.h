#pragma once
// A list that moves in: when enabled, its first child moves to Pos over 0.6 s after 1 s (linear).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class ScrollerMove : public Script<ScrollerMove> {
 public:
  Vec3 Pos{};
  static constexpr float kDelay = 1.f;
  static constexpr float kSeconds = 0.6f;
  void onEnable() override;
};

}  // namespace qv
