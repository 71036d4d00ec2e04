#pragma once
// One coin of a burst: 0.8 s after it is made it starts a 1 s flight to the local position of
// `target` and is destroyed 1.1 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class MoveCoins : public Script<MoveCoins> {
 public:
  static constexpr float kStartDelay = 0.8f;
  static constexpr float kLifeAfterStart = 1.1f;
  static constexpr float kMoveSeconds = 1.f;

  Ref<GameObject> target;
  bool startMove = false;

  void start() override;
  void remapRefs(const CloneMap& map) override { target.remap(map); }

 private:
  Routine StartLater();
};

}  // namespace qv
