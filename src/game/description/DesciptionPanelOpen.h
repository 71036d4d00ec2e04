#pragma once
// The pop-in helper of a description card: enabled, it hides the leave button and scales the
// panel's first child to 0.95 over 0.6 s (out-back); once it is in, the game runs at time scale
// 0.01 behind the card. DisablePop, and disabling the helper (even before the card is in), give
// the normal speed back.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace qv {

class DesciptionPanelOpen : public Script<DesciptionPanelOpen> {
 public:
  static void describe(OpTable<DesciptionPanelOpen>& ops) { ops.add("DisablePop", &DesciptionPanelOpen::DisablePop); }

  Ref<GameObject> Levebtn;  // the leave button, hidden while the card pops in

  void onEnable() override;
  void onDisable() override;
  void remapRefs(const CloneMap& map) override { Levebtn.remap(map); }

  void DisablePop();
};

}  // namespace qv
