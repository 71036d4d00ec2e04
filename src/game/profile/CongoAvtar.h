#pragma once
// The panel that shows the avatars just opened by the gift box: when it starts it copies the gift
// box's one-avatar picture (its offer was one avatar) or both of its two-avatar pictures into its
// own layout of the same kind.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class CongoAvtar : public Script<CongoAvtar> {
 public:
  Ref<GameObject> AvatarImg1;  // child 0: the picture
  Ref<GameObject> AvatarImg2;  // children 0 and 1: the pictures

  void start() override;
  void remapRefs(const CloneMap& map) override {
    AvatarImg1.remap(map);
    AvatarImg2.remap(map);
  }
};

}  // namespace qv
