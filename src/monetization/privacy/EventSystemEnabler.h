#pragma once
// Part of the runtime's panels: makes sure the panel's buttons get pointer input in any scene.
// When enabled and the world has no UI event system yet, it brings one up.
#include "engine/core/Behaviour.h"

namespace qv {

class EventSystemEnabler : public Script<EventSystemEnabler> {
 public:
  void onEnable() override;
};

}  // namespace qv
