#pragma once
// Country variant of an object pair: the default (Indian-themed) variant shows IndiObj and hides
// VelmoranObj whenever it is enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class CountryCheck : public Script<CountryCheck> {
 public:
  Ref<GameObject> IndiObj;
  Ref<GameObject> VelmoranObj;
  void onEnable() override {
    if (GameObject* o = IndiObj.get()) o->setActive(true);
    if (GameObject* o = VelmoranObj.get()) o->setActive(false);
  }
  void remapRefs(const CloneMap& map) override {
    IndiObj.remap(map);
    VelmoranObj.remap(map);
  }
};

}  // namespace qv
