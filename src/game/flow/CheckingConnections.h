#pragma once
// The internet notice: each time it is enabled, after 2 s (scaled) it checks reachability once.
// Online: hide `obj`, sound back on (when the session's sound switch is on), time scale 1.
// Offline: show `obj`, sound off (when the switch is on).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class CheckingConnections : public Script<CheckingConnections> {
 public:
  Ref<GameObject> obj;

  void onEnable() override { startRoutine(Check()); }
  void remapRefs(const CloneMap& map) override { obj.remap(map); }

 private:
  Routine Check();
};

}  // namespace qv
