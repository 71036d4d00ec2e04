#pragma once
// On the congratulation panel's continue button: each time it is shown, it hides the banner and,
// 4 s later, settles to scale 0.85172 over 0.2 s.
#include "engine/core/Behaviour.h"

namespace qv {

class Congo : public Script<Congo> {
 public:
  static void describe(OpTable<Congo>&) {}
  void onEnable() override;
};

}  // namespace qv
