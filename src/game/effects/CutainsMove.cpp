/*
 * Passes an animation event on to the current chest box.
 */
#include "game/effects/CutainsMove.h"

#include "game/description/ChestBoxAB1.h"

namespace qv {

void CutainsMove::ChestBoxOn() {
  if (ChestBoxAB1* box = ChestBoxAB1::instance) box->ChestBoxopenPaly();
}

}  // namespace qv
