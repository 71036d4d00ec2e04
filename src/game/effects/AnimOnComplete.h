#pragma once
// MoveDone (an animation event): turns the object's own animator off and the page-snapping
// carousel (ScrollSnapRect) of its parent on.
#include "engine/core/Behaviour.h"

namespace qv {

class AnimOnComplete : public Script<AnimOnComplete> {
 public:
  static void describe(OpTable<AnimOnComplete>& ops) { ops.add("MoveDone", &AnimOnComplete::MoveDone); }
  void MoveDone();
};

}  // namespace qv
