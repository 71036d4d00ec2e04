#pragma once
// The nine-card shuffle: on start the nine cards get a random permutation of the slots 0 to 8;
// after 2 s every card gathers at the local (-12, -82) over 1 s; 1.8 s later card i deals out to
// Position_Card_Array[Cards_Numbers[i]] over 1 s.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class DemoPosition : public Script<DemoPosition> {
 public:
  static constexpr int kCards = 9;
  static constexpr Vec3 kGather{-12, -82, 0};
  static constexpr float kGatherDelay = 2.f;
  static constexpr float kDealDelay = 1.8f;
  static constexpr float kMoveSeconds = 1.f;

  std::array<Ref<GameObject>, kCards> Cards_Array;
  std::array<Vec3, kCards> Position_Card_Array{};
  std::array<int, kCards> Cards_Numbers{};
  int num = 0;

  void start() override;
  void remapRefs(const CloneMap& map) override {
    for (auto& c : Cards_Array) c.remap(map);
  }

 private:
  Routine Shuffle();
};

}  // namespace qv
