#pragma once
// Shown: turns the animation (animator) of Ojb off.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class AnimOff : public Script<AnimOff> {
 public:
  Ref<GameObject> Ojb;
  void onEnable() override;
  void remapRefs(const CloneMap& map) override { Ojb.remap(map); }
};

}  // namespace qv
