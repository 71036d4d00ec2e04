#pragma once
// Sits on an animated garment and receives its dressing animation's events, passing them to the
// running scene's DressUp (through DressUp::instance; nothing happens without one).
//
//   LehngeCall, VelmoranDressPartCall   DressUp::DressPartOnAfterWearing
//   MexiCall                            DressUp::HandTrue
//   VelmoranDressPartInstart            by DressNo: 2 DressPart7, 4 D4Front, 5 DressPart5,
//                                       13 DressPart13 (any theme)
//   SariCall, EgyptDress1Call, EgyptDressSkin, EgyptDressesCallRandom, arabicdressAfter
//                                       no effect (kept for the animations that name them)
#include "engine/core/Behaviour.h"

namespace qv {

class DressAnimCall : public Script<DressAnimCall> {
 public:
  static void describe(OpTable<DressAnimCall>& ops);

  void LehngeCall();
  void VelmoranDressPartCall();
  void MexiCall();
  void VelmoranDressPartInstart();
  void SariCall() {}
  void EgyptDress1Call() {}
  void EgyptDressSkin() {}
  void EgyptDressesCallRandom() {}
  void arabicdressAfter() {}
};

}  // namespace qv
