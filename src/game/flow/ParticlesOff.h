#pragma once
// Hides one object whenever it is enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class ParticlesOff : public Script<ParticlesOff> {
 public:
  Ref<GameObject> Ojb;
  void onEnable() override {
    if (GameObject* o = Ojb.get()) o->setActive(false);
  }
  void remapRefs(const CloneMap& map) override { Ojb.remap(map); }
};

}  // namespace qv
