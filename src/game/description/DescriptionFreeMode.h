#pragma once
// On the simple description panel of a free round: 3 s (game time) after it is enabled, the round
// controller closes the panel (DressUp::SimpleDescriptionCross).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace qv {

class DescriptionFreeMode : public Script<DescriptionFreeMode> {
 public:
  Ref<GameObject> Levebtn;  // the leave button (unused by the closing)

  void onEnable() override;
  void remapRefs(const CloneMap& map) override { Levebtn.remap(map); }

 private:
  Routine CloseAfterDelay();
};

}  // namespace qv
