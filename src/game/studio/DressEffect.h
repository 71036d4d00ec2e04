#pragma once
// A garment's wipe-in, each time its object is shown: the picture empty at once, the scale set to
// Dress_Scale + 0.2 (z 0.4) and tweened back to Dress_Scale over 0.4 s (linear) while the fill
// amount returns to 1 over 0.5 s. The picture should be a Filled image for the wipe to show.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace qv {

class DressEffect : public Script<DressEffect> {
 public:
  Vec3 Dress_Scale = Vec3::one();  // the garment's resting scale
  void onEnable() override;
};

}  // namespace qv
