#pragma once
// A reward panel's content drops in: at (299.4, 915) when shown, then to (299.4, 15.90007) in 1 s,
// linear.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace qv {

class PanelOnAchiv : public Script<PanelOnAchiv> {
 public:
  Ref<GameObject> Content;

  void onEnable() override {
    GameObject* c = Content.get();
    if (!c) return;
    c->transform().setLocalPosition({299.4f, 915.f, 0});
    Tweens::moveLocal(*c, {299.4f, 15.90007f, 0}, 1.f).setEase(Ease::Linear);
  }
  void remapRefs(const CloneMap& map) override { Content.remap(map); }
};

}  // namespace qv
