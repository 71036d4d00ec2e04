#pragma once
// The no-internet popup's freeze: shown, the master volume and the game's time scale go to 0;
// hidden, both go back to 1 (whatever they were before).
#include "engine/core/Behaviour.h"

namespace qv {

class popNet : public Script<popNet> {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace qv
