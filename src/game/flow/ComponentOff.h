#pragma once
// Hides one object on demand (bound in scenes).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class ComponentOff : public Script<ComponentOff> {
 public:
  static void describe(OpTable<ComponentOff>& ops) { ops.add("LowDeviceCheck", &ComponentOff::LowDeviceCheck); }
  Ref<GameObject> Obj;
  void LowDeviceCheck() {
    if (GameObject* o = Obj.get()) o->setActive(false);
  }
  void remapRefs(const CloneMap& map) override { Obj.remap(map); }
};

}  // namespace qv
