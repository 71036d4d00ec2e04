#pragma once
// Chooses between two selection layouts when enabled: the stored "GameScenario" 1 shows
// abtest_Selection and hides default_Selection; any other value (nothing writes it, so always)
// the opposite.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace qv {

class SelectionAb_Test : public Script<SelectionAb_Test> {
 public:
  Ref<GameObject> default_Selection, abtest_Selection;

  void onEnable() override;
  void remapRefs(const CloneMap& map) override {
    default_Selection.remap(map);
    abtest_Selection.remap(map);
  }
};

}  // namespace qv
