#pragma once
// On the hub's curtains: their animation's event ChestBoxOn asks the hub's chest box
// (ChestBoxAB1::instance) to play its opening; nothing without one.
#include "engine/core/Behaviour.h"

namespace qv {

class CutainsMove : public Script<CutainsMove> {
 public:
  static void describe(OpTable<CutainsMove>& ops) { ops.add("ChestBoxOn", &CutainsMove::ChestBoxOn); }

  void ChestBoxOn();
};

}  // namespace qv
