#pragma once
// Shown: copies the parent's picture into the object's own picture.
#include "engine/core/Behaviour.h"

namespace qv {

class bgchanger : public Script<bgchanger> {
 public:
  void onEnable() override;
};

}  // namespace qv
