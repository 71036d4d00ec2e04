// Garments: the dress, the mexi and the short dress exclude each other and the base garment; the
// top is worn over them. Extra pieces complete particular garments after their animations.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "engine/animation/ParticleSystem.h"
#include "game/studio/DressUp.h"
#include "game/studio/SlotOps.h"

namespace qv {

using namespace studio;
using C = WardrobeCategory;

namespace {

bool oneOf(int i, std::initializer_list<int> values) { return std::find(values.begin(), values.end(), i) != values.end(); }

// Right-hand fill amounts of the Indian lehengas and the Velmoran frocks.
constexpr float kFullHand = 1.0f;
// DressUpOpponent.cpp repeats these fractions as plain numbers for the opponent's right hand, so a
// change here has to be made there too.
constexpr float kLehengaHand = 0.491f;
constexpr float kLehengaWithoutDupattaHand = 0.319f;
constexpr float kSariHand = 0.38f;
constexpr float kLongFrockHand = 0.575f;
constexpr float kFrockHand = 0.528f;

}  // namespace

// Puts on dress i, counted from 1. Velmoran swaps the picture of the Dress slot, while Indian,
// Formal, Egyption and Arabic show a ready-made object from Dresses_Obj instead. Every list the
// theme will index is checked first, so a rejected number returns before the worn garment is
// touched.
void DressUp::DressChange(int i) {
  const DressUpTheme t = theme();
  const MarkerArray& marks = markers.DressGlow;
  // The lehengas without a dupatta; every other lehenga shows its own.
  const bool noDupatta = oneOf(i, {3, 4, 7, 11, 15, 21, 23, 26});
  switch (t) {
    case DressUpTheme::Indian:
      // SIZE_MAX keeps the dupatta list from limiting a lehenga that has none: number 26 passes
      // even where Lehngy_Doptas is shorter.
      if (!itemFits("DressChange", i,
                    {marks.size(), pieces.Dresses_Obj.size(), noDupatta ? SIZE_MAX : pieces.Lehngy_Doptas.size()}))
        return;
      break;
    case DressUpTheme::Velmoran:
      if (!itemFits("DressChange", i, {marks.size(), pictures.DressesAssign.size()})) return;
      break;
    case DressUpTheme::Formal:
    case DressUpTheme::Egyption:
    case DressUpTheme::Arabic:
      if (!itemFits("DressChange", i, {marks.size(), pieces.Dresses_Obj.size()})) return;
      break;
    case DressUpTheme::None:
      if (!itemFits("DressChange", i, {marks.size()})) return;
      break;
  }

  // DressPartOnAfterWearing chooses the extra pieces by this number, so it is stored before the
  // dress animation starts below.
  worn.DressNo = i;
  markSelected(categoryRow(C::Dress), i);
  // Clears the pieces of the previous garment, including a sari in the Indian theme. It must run
  // before the new object is shown, since it hides all of Dresses_Obj in four themes.
  RemoveAllBacks();
  hide(slots.DefaultBlouse);
  hide(slots.ShortFroks);
  hide(slots.Mexi);
  // A Velmoran frock may be replaced before its animation has shown the right hand again; without
  // this call the hand would stay hidden.
  giveBackFrockHand();
  show(slots.Dress);
  restartAnimation(slots.Dress);

  const size_t at = size_t(i - 1);
  switch (t) {
    case DressUpTheme::Indian:  // the dress is a lehenga
      hideAll(pieces.Dresses_Obj);
      hide(slots.Dress);
      show(pieces.Dresses_Obj[at]);
      // Lehenga 5 gets the full hand (1.0) and lehenga 2 gets 0.491. The numbers without a dupatta
      // are absent from this list, so lehenga 3 first gets 0.491 and then 0.319 below.
      setFill(slots.HandRightPart, oneOf(i, {1, 5, 8, 9, 10, 12, 14, 18, 20, 24}) ? kFullHand : kLehengaHand);
      hideAll(pieces.Lehngy_Doptas);
      if (noDupatta) {
        setFill(slots.HandRightPart, kLehengaWithoutDupattaHand);
      } else {
        show(pieces.Lehngy_Doptas[at]);
      }
      break;
    case DressUpTheme::Velmoran:
      setPicture(slots.Dress, pictures.DressesAssign[at]);
      enableAnimation(slots.Dress);
      playState(slots.Dress, "VelmoranFormalDress");
      break;
    case DressUpTheme::Formal:
    case DressUpTheme::Egyption:
    case DressUpTheme::Arabic:
      hideAll(pieces.Dresses_Obj);
      hide(slots.Dress);
      show(pieces.Dresses_Obj[at]);
      break;
    case DressUpTheme::None:  // the Dress slot stays shown with the picture it has
      break;
  }
}

void DressUp::DeleteDress() {
  hide(slots.Dress);
  if (theme() == DressUpTheme::Indian) {
    // While SariDopata shows, the blouse, the hand and the extra pieces are left as they are, and
    // just the dupattas are hidden below.
    if (!showing(pieces.SariDopata)) {
      RemoveAllBacks();
      show(slots.DefaultBlouse);
      setFill(slots.HandRightPart, kFullHand);
    }
    hideAll(pieces.Lehngy_Doptas);
  } else {
    RemoveAllBacks();
    show(slots.DefaultBlouse);
  }
  markRemoved(categoryRow(C::Dress));
  if (ParticleSystem* p = effects.DressP.get()) p->stop();
}

// Puts on mexi i, counted from 1, in place of the dress, the short dress and the base blouse.
// SariNo is stored for SariPartAfterWearing, which reads it later.
void DressUp::MexiChange(int i) {
  const DressUpTheme t = theme();
  const MarkerArray& marks = markers.MexiGlow;
  if (t == DressUpTheme::Indian) {
    if (!itemFits("MexiChange", i, {marks.size(), pictures.MexiAssign.size(), pieces.Sari_Collection.size()})) return;
  } else if (!itemFits("MexiChange", i, {marks.size(), pictures.MexiAssign.size()})) {
    return;
  }

  worn.SariNo = i;
  markSelected(categoryRow(C::Mexi), i);
  hide(slots.DefaultBlouse);
  hide(slots.Dress);
  hide(slots.ShortFroks);
  setPicture(slots.Mexi, pictures.MexiAssign[size_t(i - 1)]);
  // Dress objects are not part of the Dress slot, so hiding that slot does not take them off; this
  // call does. It has to come before the sari is shown, or it would hide the new one too.
  RemoveAllBacks();

  switch (t) {
    case DressUpTheme::Indian:  // the mexi is a sari
      hideAll(pieces.Sari_Collection);
      hide(slots.Mexi);
      show(pieces.Sari_Collection[size_t(i - 1)]);
      setFill(slots.HandRightPart, kSariHand);
      break;
    case DressUpTheme::Velmoran:  // the mexi is a frock; its animation's event shows the hand again
      show(slots.Mexi);
      restartAnimation(slots.Mexi);
      playState(slots.Mexi, "Velmoranfrok");
      // The flag records that the frock is what hid the hand. The fill is set while the hand is
      // out of sight, so it comes back already cut to the frock: 0.575 for frock 7, 0.528 for
      // frock 8.
      hide(slots.HandRightPart);
      frockHidesHand = true;
      setFill(slots.HandRightPart, oneOf(i, {7, 12, 18, 23}) ? kLongFrockHand : kFrockHand);
      break;
    default:  // the Mexi slot keeps its visibility
      break;
  }
}

void DressUp::DeleteMexi() {
  const DressUpTheme t = theme();
  hide(slots.Mexi);
  markRemoved(categoryRow(C::Mexi));
  if (t == DressUpTheme::Indian) {
    // With LehngaDopata showing, the blouse and the hand are left alone; the saris and the dress
    // objects are hidden either way.
    if (!showing(pieces.LehngaDopata)) {
      RemoveAllBacks();
      setFill(slots.HandRightPart, kFullHand);
      show(slots.DefaultBlouse);
    }
    hideAll(pieces.Sari_Collection);
    hideAll(pieces.Dresses_Obj);
  } else {
    RemoveAllBacks();
    show(slots.DefaultBlouse);
  }
  // Undoes the 0.575 or 0.528 that MexiChange set, as the base blouse goes with the full hand.
  if (t == DressUpTheme::Velmoran) setFill(slots.HandRightPart, kFullHand);
  giveBackFrockHand();
}

void DressUp::ShortDressesChange(int i) {
  const MarkerArray& marks = markers.ShortFrokGlow;
  if (!itemFits("ShortDressesChange", i, {marks.size(), pictures.ShortFrokAssign.size()})) return;
  markSelected(categoryRow(C::ShortDress), i);
  hide(slots.DefaultBlouse);
  hide(slots.Dress);
  hide(slots.Mexi);
  giveBackFrockHand();
  show(slots.ShortFroks);
  // Takes off garments shown as objects rather than through a slot, such as a lehenga, a sari or a
  // Formal dress.
  RemoveAllBacks();
  setPicture(slots.ShortFroks, pictures.ShortFrokAssign[size_t(i - 1)]);
  restartAnimation(slots.ShortFroks);
  playState(slots.ShortFroks, "SuitAnim");
}

void DressUp::DeleteShortDresses() {
  hide(slots.ShortFroks);
  show(slots.DefaultBlouse);
  markRemoved(categoryRow(C::ShortDress));
  RemoveAllBacks();
}

// The top goes over whatever is worn, so no garment slot is hidden and RemoveAllBacks is not
// called. Formal gives up the crown for it and Egyption the bag.
void DressUp::TopChange(int i) {
  const MarkerArray& marks = markers.TopGlow;
  if (!itemFits("TopChange", i, {marks.size(), pictures.TopAssign.size()})) return;
  markSelected(categoryRow(C::Top), i);
  show(slots.Top);
  setPicture(slots.Top, pictures.TopAssign[size_t(i - 1)]);
  // A top alone counts as dressed only in Velmoran scenes and scenes without a theme word.
  switch (theme()) {
    case DressUpTheme::Formal:
      hide(slots.Crown);
      worn.Toptrue = false;
      restartAnimation(slots.Top);
      break;
    case DressUpTheme::Egyption:
      hide(slots.Bag);
      restartAnimation(slots.Top);
      worn.Toptrue = false;
      break;
    case DressUpTheme::Arabic:
    case DressUpTheme::Indian:
      worn.Toptrue = false;
      restartAnimation(slots.Top);
      break;
    case DressUpTheme::Velmoran:
    case DressUpTheme::None:
      break;
  }
}

void DressUp::DeleteTop() {
  hide(slots.Top);
  markRemoved(categoryRow(C::Top));
}

// Common clearing step of the dress, mexi and short dress methods. It leaves the garment slots
// alone, so each caller hides those itself and decides whether the blouse returns.
void DressUp::RemoveAllBacks() {
  for (Ref<GameObject>* extra : pieces.extras()) hide(*extra);
  switch (theme()) {
    case DressUpTheme::Indian:
      hideAll(pieces.Sari_Collection);
      hideAll(pieces.Dresses_Obj);
      hideAll(pieces.Lehngy_Doptas);
      break;
    case DressUpTheme::Egyption:
    case DressUpTheme::Formal:
    case DressUpTheme::Arabic:
      hideAll(pieces.Dresses_Obj);
      break;
    case DressUpTheme::Velmoran:
    case DressUpTheme::None:
      break;
  }
}

// Shows the extra pieces of the dress last chosen in DressChange. One piece can serve different
// dresses by theme: DressPart10 belongs to dress 2 in Egyption and to dress 1 in Arabic, so the
// tables cannot be merged or worked out from the piece names.
void DressUp::DressPartOnAfterWearing() {
  DressUpPieces& l = pieces;
  using Pieces = std::initializer_list<Ref<GameObject>*>;
  // Reveals by DressNo; numbers past the tables reveal nothing.
  auto reveal = [&](Pieces shown) {
    for (Ref<GameObject>* p : shown) show(*p);
  };
  const int n = worn.DressNo;
  switch (theme()) {
    case DressUpTheme::Velmoran:
      if (n == 2) show(l.DressPart7);
      break;
    case DressUpTheme::Egyption:
      switch (n) {
        case 1: reveal({&l.Dpta9Part, &l.D1front}); break;
        case 2: reveal({&l.DressPart10}); break;
        case 3: reveal({&l.DressPart3, &l.D3front}); break;
        case 4: reveal({&l.DressPart7, &l.D4Front}); break;
        case 5: reveal({&l.Sari14part}); break;
        case 6: reveal({&l.Dpta8Part}); break;
        case 7: reveal({&l.DressBack7, &l.D7frontEgypt}); break;
        case 8: reveal({&l.DressPart13}); break;
        case 10: reveal({&l.LehngaDopata}); break;
        case 12: reveal({&l.DressBack12}); break;
        case 14: reveal({&l.DressBack14}); break;
        case 16: reveal({&l.DressBack16}); break;
        case 19: reveal({&l.DressBack19}); break;
        case 20: reveal({&l.DressBack20}); break;
        default: break;
      }
      break;
    case DressUpTheme::Arabic:
      switch (n) {
        case 1: reveal({&l.DressPart10}); break;
        case 2: reveal({&l.DressPart13}); break;
        case 3: reveal({&l.Dpta8Part}); break;
        case 4: reveal({&l.Dpta9Part}); break;
        case 5: reveal({&l.DressPart7}); break;
        case 6: reveal({&l.Sari14part, &l.D4Front}); break;
        case 7: reveal({&l.DressPart5}); break;
        case 8: reveal({&l.DressPart3}); break;
        case 9: reveal({&l.DressBack7}); break;
        case 11: reveal({&l.DressBack16}); break;
        case 12: reveal({&l.DressBack12, &l.D7frontEgypt}); break;
        case 13: reveal({&l.DressBack19}); break;
        case 15: reveal({&l.DressBack14, &l.DressBack20}); break;
        default: break;
      }
      break;
    default:
      break;
  }
}

void DressUp::SariPartAfterWearing() {
  if (worn.SariNo == 14) show(pieces.Sari14part);
}

void DressUp::HandTrue() {
  show(slots.HandRightPart);
  frockHidesHand = false;
}

// Shows the right hand if a Velmoran frock hid it and HandTrue has not run since. With the flag
// clear it returns at once, so a hand hidden for another reason stays hidden.
void DressUp::giveBackFrockHand() {
  if (!frockHidesHand) return;
  show(slots.HandRightPart);
  frockHidesHand = false;
}

}  // namespace qv
