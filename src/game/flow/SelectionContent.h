#pragma once
// The hub carousel's slide-in: when enabled, its first child goes to EndPos, then moves to Pos over
// 0.8 s after 0.5 s (linear); then the carousel (ScrollSnapRect) on this object is turned on.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class SelectionContent : public Script<SelectionContent> {
 public:
  Vec3 Pos{};
  Vec3 EndPos{};
  static constexpr float kDelay = 0.5f;
  static constexpr float kSeconds = 0.8f;
  void onEnable() override;
};

}  // namespace qv
