#pragma once
// The tab bar's entrance, each time it is shown: its first child placed at EndPos, then after
// 1 s moved to Pos over 0.6 s, linear.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace qv {

class MainGridMove : public Script<MainGridMove> {
 public:
  Vec3 Pos{};     // the first child's resting position
  Vec3 EndPos{};  // where it starts
  void onEnable() override;
};

}  // namespace qv
