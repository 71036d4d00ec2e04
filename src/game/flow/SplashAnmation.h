#pragma once
// On the splash animation: its end event calls AnimationEnd, which starts the splash's
// start-game routine.
#include "engine/core/Behaviour.h"

namespace qv {

class SplashAnmation : public Script<SplashAnmation> {
 public:
  static void describe(OpTable<SplashAnmation>& ops) { ops.add("AnimationEnd", &SplashAnmation::AnimationEnd); }
  void AnimationEnd();
};

}  // namespace qv
