#pragma once
// A prize card's flip: CardOpen plays "FlipCardOpen", CardClose "FlipClose" on its animator.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace qv {

class FlipCards : public Script<FlipCards> {
 public:
  static void describe(OpTable<FlipCards>& ops) {
    ops.add("CardOpen", &FlipCards::CardOpen);
    ops.add("CardClose", &FlipCards::CardClose);
  }
  void CardOpen() { Play("FlipCardOpen"); }
  void CardClose() { Play("FlipClose"); }

 private:
  void Play(const char* state) {
    if (auto* a = gameObject().getComponent<Animator>()) a->play(state);
  }
};

}  // namespace qv
