#pragma once
// Aspect-ratio scaling when the scene starts, with r = screen height / width:
// 1.4 <= r <= 1.8 resets the first object's scale to 1; r < 1.4 shrinks every object's x and y by
// Scale_Minus_Amount; r > 1.8 changes nothing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class MultiResolution : public Script<MultiResolution> {
 public:
  float Scale_Minus_Amount = 0;
  std::vector<Ref<GameObject>> Objects_To_ReScale_Array;

  void start() override;
  void remapRefs(const CloneMap& map) override {
    for (auto& r : Objects_To_ReScale_Array) r.remap(map);
  }
};

}  // namespace qv
