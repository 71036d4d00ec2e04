#pragma once
// The contest lists' character card: when enabled, its first child moves to girlsPos1 and its
// second to girlsPos2, each over 0.4 s (linear).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace qv {

class UnlockMultiplayerChar : public Script<UnlockMultiplayerChar> {
 public:
  Vec3 girlsPos1{};
  Vec3 girlsPos2{};
  static constexpr float kSeconds = 0.4f;
  void onEnable() override;
};

}  // namespace qv
