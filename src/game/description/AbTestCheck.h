#pragma once
// The layout switch of a panel pair: enabled, it puts the session in the A/B layout
// (GameManager::VelmoranABTest = 1), shows AbtestPanel and hides OldPanel (each only if set).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace qv {

class AbTestCheck : public Script<AbTestCheck> {
 public:
  Ref<GameObject> OldPanel, AbtestPanel;

  void onEnable() override;
  void remapRefs(const CloneMap& map) override {
    OldPanel.remap(map);
    AbtestPanel.remap(map);
  }
};

}  // namespace qv
