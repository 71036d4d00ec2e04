#pragma once
// The item grids' entrance, each time they are shown: after 1 s the first child moves from where
// it is to Pos over 0.6 s, linear (shown again while it rests at Pos, nothing visibly moves).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace qv {

class ScrollerMove : public Script<ScrollerMove> {
 public:
  Vec3 Pos{};  // the first child's resting position
  void onEnable() override;
};

}  // namespace qv
