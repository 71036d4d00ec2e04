#pragma once
// An item grid's entrance, each time it is shown: placed at (-4.825, 256, 0) and moved to
// (-4.825, -293.1554, 0) over 0.4 s, linear.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace qv {

class GridMove : public Script<GridMove> {
 public:
  static constexpr Vec3 kFrom{-4.825f, 256, 0};
  static constexpr Vec3 kTo{-4.825f, -293.1554f, 0};
  void onEnable() override;
};

}  // namespace qv
