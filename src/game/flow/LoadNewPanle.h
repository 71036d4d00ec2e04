#pragma once
// Swaps two canvases: ShowOldCanvse shows OldCanvse and hides NewCanvse 1.5 s (scaled time) later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class LoadNewPanle : public Script<LoadNewPanle> {
 public:
  static void describe(OpTable<LoadNewPanle>& ops) { ops.add("ShowOldCanvse", &LoadNewPanle::ShowOldCanvse); }

  Ref<GameObject> OldCanvse;
  Ref<GameObject> NewCanvse;

  static constexpr float kDelay = 1.5f;

  void remapRefs(const CloneMap& map) override {
    OldCanvse.remap(map);
    NewCanvse.remap(map);
  }

  void ShowOldCanvse();

 private:
  Routine Swap();
};

}  // namespace qv
