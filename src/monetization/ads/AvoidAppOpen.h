#pragma once
// Cancels the on-load app-open ad at the player's first touch, once per run. Placed in the first
// interactive scene: its object shows only while the flag is still set; the first frame with a
// finger on the screen (or a mouse press) clears the flag, hides the object and disarms the
// ads manager's ShowAppOpenOnLoad.
#include "engine/core/Behaviour.h"

namespace qv {

class AvoidAppOpen : public Script<AvoidAppOpen> {
 public:
  static inline bool flag = true;

  void start() override;
  void update() override;
};

}  // namespace qv
