#pragma once
// A picture of a strip, numbered for the strip's cursor (GetImage_Id).
#include "engine/core/Behaviour.h"

namespace qv {

class Picter_Id : public Script<Picter_Id> {
 public:
  int Update_Id = 0;
};

}  // namespace qv
