#pragma once
// CallDescriptionPanelCross (bound to a description panel's cross): no effect of its own.
#include "engine/core/Behaviour.h"

namespace qv {

class startanim : public Script<startanim> {
 public:
  static void describe(OpTable<startanim>& ops) { ops.add("CallDescriptionPanelCross", &startanim::CallDescriptionPanelCross); }
  void CallDescriptionPanelCross() {}
};

}  // namespace qv
