#pragma once
// The wheel's pointer: its animator's bool "isPlay" is on while a peg (a collider tagged
// "PinPoint") is inside the pointer's trigger.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class Stopper : public Script<Stopper> {
 public:
  Ref<Animator> anim;

  void onTriggerEnter2D(Collider2D& other) override { Touch(other, true); }
  void onTriggerExit2D(Collider2D& other) override { Touch(other, false); }
  void remapRefs(const CloneMap& map) override { anim.remap(map); }

 private:
  void Touch(Collider2D& other, bool inside);
};

}  // namespace qv
