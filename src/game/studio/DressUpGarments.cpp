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

void DressUp::DressChange(int i) {
  const DressKind kind = themeRules().dress;
  const MarkerArray& marks = markers.DressGlow;
  // The lehengas without a dupatta; every other lehenga shows its own.
  const bool noDupatta = oneOf(i, {3, 4, 7, 11, 15, 21, 23, 26});
  switch (kind) {
    case DressKind::Lehengas:
      if (!itemFits("DressChange", i,
                    {marks.size(), pieces.Dresses_Obj.size(), noDupatta ? SIZE_MAX : pieces.Lehngy_Doptas.size()}))
        return;
      break;
    case DressKind::Pictures:
      if (!itemFits("DressChange", i, {marks.size(), pictures.DressesAssign.size()})) return;
      break;
    case DressKind::GarmentObjects:
      if (!itemFits("DressChange", i, {marks.size(), pieces.Dresses_Obj.size()})) return;
      break;
    case DressKind::ScenePicture:
      if (!itemFits("DressChange", i, {marks.size()})) return;
      break;
  }

  worn.DressNo = i;
  markSelected(categoryRow(C::Dress), i);
  RemoveAllBacks();
  hide(slots.DefaultBlouse);
  hide(slots.ShortFroks);
  hide(slots.Mexi);
  giveBackFrockHand();
  show(slots.Dress);
  restartAnimation(slots.Dress);

  const size_t at = size_t(i - 1);
  switch (kind) {
    case DressKind::Lehengas:
      hideAll(pieces.Dresses_Obj);
      hide(slots.Dress);
      show(pieces.Dresses_Obj[at]);
      setFill(slots.HandRightPart, oneOf(i, {1, 5, 8, 9, 10, 12, 14, 18, 20, 24}) ? kFullHand : kLehengaHand);
      hideAll(pieces.Lehngy_Doptas);
      if (noDupatta) {
        setFill(slots.HandRightPart, kLehengaWithoutDupattaHand);
      } else {
        show(pieces.Lehngy_Doptas[at]);
      }
      break;
    case DressKind::Pictures:
      setPicture(slots.Dress, pictures.DressesAssign[at]);
      enableAnimation(slots.Dress);
      playState(slots.Dress, "VelmoranFormalDress");
      break;
    case DressKind::GarmentObjects:
      hideAll(pieces.Dresses_Obj);
      hide(slots.Dress);
      show(pieces.Dresses_Obj[at]);
      break;
    case DressKind::ScenePicture:  // the Dress slot stays shown with the picture it has
      break;
  }
}

void DressUp::DeleteDress() {
  hide(slots.Dress);
  if (themeRules().dress == DressKind::Lehengas) {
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

void DressUp::MexiChange(int i) {
  const MexiKind kind = themeRules().mexi;
  const MarkerArray& marks = markers.MexiGlow;
  if (kind == MexiKind::Saris) {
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
  RemoveAllBacks();

  switch (kind) {
    case MexiKind::Saris:
      hideAll(pieces.Sari_Collection);
      hide(slots.Mexi);
      show(pieces.Sari_Collection[size_t(i - 1)]);
      setFill(slots.HandRightPart, kSariHand);
      break;
    case MexiKind::Frocks:  // its animation's event shows the hand again
      show(slots.Mexi);
      restartAnimation(slots.Mexi);
      playState(slots.Mexi, "Velmoranfrok");
      hide(slots.HandRightPart);
      frockHidesHand = true;
      setFill(slots.HandRightPart, oneOf(i, {7, 12, 18, 23}) ? kLongFrockHand : kFrockHand);
      break;
    case MexiKind::Pictures:  // the Mexi slot keeps its visibility
      break;
  }
}

void DressUp::DeleteMexi() {
  const MexiKind kind = themeRules().mexi;
  hide(slots.Mexi);
  markRemoved(categoryRow(C::Mexi));
  if (kind == MexiKind::Saris) {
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
  if (kind == MexiKind::Frocks) setFill(slots.HandRightPart, kFullHand);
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

void DressUp::TopChange(int i) {
  const MarkerArray& marks = markers.TopGlow;
  if (!itemFits("TopChange", i, {marks.size(), pictures.TopAssign.size()})) return;
  markSelected(categoryRow(C::Top), i);
  show(slots.Top);
  setPicture(slots.Top, pictures.TopAssign[size_t(i - 1)]);
  // Where a top alone does not count as dressed, the top also plays its animation.
  const DressUpThemeRow& rules = themeRules();
  if (rules.topHides) hide(slots.*rules.topHides);
  if (!rules.topAloneDresses) {
    worn.Toptrue = false;
    restartAnimation(slots.Top);
  }
}

void DressUp::DeleteTop() {
  hide(slots.Top);
  markRemoved(categoryRow(C::Top));
}

void DressUp::RemoveAllBacks() {
  for (Ref<GameObject>* extra : pieces.extras()) hide(*extra);
  for (std::vector<Ref<GameObject>>* garments : garmentCollections()) {
    if (garments) hideAll(*garments);
  }
}

void DressUp::DressPartOnAfterWearing() {
  // Reveals by DressNo; numbers past the theme's table reveal nothing.
  for (const DressReveal& r : themeRules().dressReveals) {
    if (r.dressNo != worn.DressNo) continue;
    for (Ref<GameObject> DressUpPieces::*piece : r.pieces) {
      if (piece) show(pieces.*piece);
    }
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
