#pragma once
// Blinks the object's picture (BlinkLoop.h): one loop from start and one more each time it is
// shown; loops started in the same frame stay in step.
#include "engine/core/Behaviour.h"

namespace qv {

class Blink2 : public Script<Blink2> {
 public:
  void start() override;
  void onEnable() override;

 private:
  void blink();
};

}  // namespace qv
