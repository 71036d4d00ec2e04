#pragma once
// StopAnim (an animation event): turns the object's own animator off.
#include "engine/core/Behaviour.h"

namespace qv {

class stopanim : public Script<stopanim> {
 public:
  static void describe(OpTable<stopanim>& ops) { ops.add("StopAnim", &stopanim::StopAnim); }
  void StopAnim();
};

}  // namespace qv
