/*
 * Relays a garment's animation events to the running DressUp, doing nothing when there is none.
 * Two events share the after-wearing reveal and one brings the hand back. The in-start event picks
 * a piece here from the controller's DressNo. No state is kept in this class.
 */
#include "game/studio/DressAnimCall.h"

#include "game/studio/DressUp.h"
#include "game/studio/SlotOps.h"

namespace qv {

void DressAnimCall::describe(OpTable<DressAnimCall>& ops) {
  ops.add("LehngeCall", &DressAnimCall::LehngeCall);
  ops.add("VelmoranDressPartCall", &DressAnimCall::VelmoranDressPartCall);
  ops.add("MexiCall", &DressAnimCall::MexiCall);
  ops.add("VelmoranDressPartInstart", &DressAnimCall::VelmoranDressPartInstart);
  ops.add("SariCall", &DressAnimCall::SariCall);
  ops.add("EgyptDress1Call", &DressAnimCall::EgyptDress1Call);
  ops.add("EgyptDressSkin", &DressAnimCall::EgyptDressSkin);
  ops.add("EgyptDressesCallRandom", &DressAnimCall::EgyptDressesCallRandom);
  ops.add("arabicdressAfter", &DressAnimCall::arabicdressAfter);
}

void DressAnimCall::LehngeCall() {
  if (DressUp* d = DressUp::instance) d->DressPartOnAfterWearing();
}

void DressAnimCall::VelmoranDressPartCall() {
  if (DressUp* d = DressUp::instance) d->DressPartOnAfterWearing();
}

void DressAnimCall::MexiCall() {
  if (DressUp* d = DressUp::instance) d->HandTrue();
}

void DressAnimCall::VelmoranDressPartInstart() {
  DressUp* d = DressUp::instance;
  if (!d) return;
  DressUpPieces& l = d->pieces;
  // DressNo is read when the event fires, so a dress changed since the animation began decides the
  // piece; with DressNo 3 nothing is shown.
  switch (d->worn.DressNo) {
    case 2: studio::show(l.DressPart7); break;
    case 4: studio::show(l.D4Front); break;
    case 5: studio::show(l.DressPart5); break;
    case 13: studio::show(l.DressPart13); break;
    default: break;
  }
}

}  // namespace qv
