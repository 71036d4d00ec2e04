#pragma once
// The unlock panel's effect: Adeffect (an animation event) switches its object's animator off.
#include "engine/core/Behaviour.h"

namespace qv {

class unlockLoading : public Script<unlockLoading> {
 public:
  static void describe(OpTable<unlockLoading>& ops);
  void Adeffect();
};

}  // namespace qv
