// Accessories and make-up: every category but the garments, the skin tone and the background.
// Each select resets its markers and highlights the item, sets its slot's picture, plays a task
// sound, sets its flag, plays its particle effect and (re)starts the slot's animation; each remove
// hides the slot (or restores the default picture), clears the flag, plays a click sound and
// resets the markers. The differences per category are the table below.
#include "engine/animation/ParticleSystem.h"
#include "game/studio/DressUp.h"
#include "game/studio/SlotOps.h"

namespace qv {

using namespace studio;

struct DressUp::Accessory {
  enum class Anim { None, Restart, EnableOnly };
  std::string_view select;
  Ref<GameObject> DressUpSlots::*slot;
  std::vector<SpritePtr> DressUpPictures::*pictures;
  MarkerArray DressUpMarkers::*markers;
  bool DressUpWornState::*flag;                   // nullptr: the category has none
  Ref<ParticleSystem> DressUpEffects::*particle;  // nullptr: none
  Anim anim;
  bool pictureOnly;  // make-up layers that stay shown: select and remove change the picture only
};

namespace {

using Anim = DressUp::Accessory::Anim;
using S = DressUpSlots;
using P = DressUpPictures;
using M = DressUpMarkers;
using W = DressUpWornState;
using E = DressUpEffects;

}  // namespace

// clang-format off
static const DressUp::Accessory kGloves{"GlovesChange", &S::Gloves, &P::GlovesAssign, &M::GloveGlow, nullptr, &E::BangleP, Anim::None, false};
static const DressUp::Accessory kShrug{"ShrugChange", &S::Maglsutr, &P::MaglsutrRange, &M::ShrugGlow, nullptr, &E::MakeUpP, Anim::None, false};
static const DressUp::Accessory kMala{"MalaChange", &S::Mala, &P::Malas, &M::SkirtGlow, nullptr, &E::DressP, Anim::Restart, false};
static const DressUp::Accessory kMangalsutra{"MagalsutrChange", &S::Maglsutr, &P::MaglsutrRange, &M::ManglsutrGlow, nullptr, &E::MakeUpP, Anim::Restart, false};
static const DressUp::Accessory kHair{"HairChange", &S::HairNew, &P::HairsAssign, &M::HairsGlow, &W::Wigcheck, &E::HairsP, Anim::None, false};
static const DressUp::Accessory kNecklace{"NecklaceChange", &S::Necklace, &P::NeclaceAssign, &M::NecklaceGlow, &W::NeclaceCheck, &E::NeclaceP, Anim::Restart, false};
static const DressUp::Accessory kBracelet{"BracletChange", &S::Braclet, &P::BracletAssign, &M::BracletGlow, &W::BracletCheck, &E::BangleP, Anim::Restart, false};
static const DressUp::Accessory kEarrings{"EaringChange", &S::Earings, &P::EaringAssign, &M::EaringsGlow, &W::EaringCheck, &E::EaringP, Anim::EnableOnly, false};
static const DressUp::Accessory kBlush{"BlushChange", &S::Blush, &P::BlushAssign, &M::BlushGlow, &W::BlushCheck, &E::MakeUpP, Anim::None, false};
static const DressUp::Accessory kEyeShade{"EyeChange", &S::eyeShade, &P::EyeshadeAssign, &M::EyeShadeGlow, &W::EyeShadecheck, &E::MakeUpP, Anim::None, true};
static const DressUp::Accessory kLips{"LipsStickChange", &S::Lips, &P::LipsAssign, &M::LipsGlow, &W::LipsCheck, &E::MakeUpP, Anim::None, true};
static const DressUp::Accessory kCrown{"CrownChange", &S::Crown, &P::CrownAssign, &M::CrownGlow, &W::CrownCheck, &E::MakeUpP, Anim::Restart, false};
static const DressUp::Accessory kShoes{"ShoesChange", &S::Shoes, &P::ShoesAssign, &M::ShoesGlow, &W::ShoesCheck, &E::ShoesP, Anim::None, false};
static const DressUp::Accessory kBags{"BagsChange", &S::Bag, &P::BagsAssign, &M::BagsGlow, &W::BagCheck, &E::BagP, Anim::None, false};
static const DressUp::Accessory kBouquet{"BouqeutChange", &S::Bouquet, &P::BouquetsAssign, &M::Bouquetglow, nullptr, nullptr, Anim::None, false};
static const DressUp::Accessory kLatkan{"KarilyBangleLatkanChange", &S::BangleLatkan, &P::KarilyBangleLatkanAssign, &M::BangleLatkanGlow, nullptr, &E::BangleP, Anim::Restart, false};
static const DressUp::Accessory kDupatta{"DopatasChange", &S::Dopatas, &P::DopatasAssign, &M::DoptasGlow, nullptr, &E::DressP, Anim::Restart, false};
// clang-format on

bool DressUp::wear(const Accessory& a, int i) {
  const auto& pics = pictures.*(a.pictures);
  const MarkerArray& marks = markers.*(a.markers);
  if (!itemFits(a.select, i, {pics.size(), marks.size()})) return false;
  resetMarkers(marks);
  highlight(marks, i);
  const Ref<GameObject>& slot = slots.*(a.slot);
  if (!a.pictureOnly) show(slot);
  setPicture(slot, pics[size_t(i - 1)]);
  TaskPlay();
  if (a.flag) worn.*(a.flag) = true;
  if (a.particle) {
    if (ParticleSystem* p = (effects.*(a.particle)).get()) p->play();
  }
  if (a.anim == Anim::Restart) restartAnimation(slot);
  if (a.anim == Anim::EnableOnly) enableAnimation(slot);
  return true;
}

void DressUp::takeOff(const Accessory& a) {
  if (!a.pictureOnly) hide(slots.*(a.slot));
  if (a.flag) worn.*(a.flag) = false;
  SoundsPlay();
  resetMarkers(markers.*(a.markers));
}

void DressUp::GlovesChange(int i) { wear(kGloves, i); }
void DressUp::DeleteGloves() { takeOff(kGloves); }
void DressUp::FalseOtherGloves() { resetMarkers(markers.GloveGlow); }

// The shrug and the mangalsutra share the Maglsutr slot and its pictures: either replaces the
// other on the character, and either remove hides the slot. Their markers stay apart.
void DressUp::ShrugChange(int i) { wear(kShrug, i); }
void DressUp::DeleteShrug() { takeOff(kShrug); }
void DressUp::FalseOtherShrug() { resetMarkers(markers.ShrugGlow); }

void DressUp::MalaChange(int i) { wear(kMala, i); }
void DressUp::DeleteMala() { takeOff(kMala); }
void DressUp::FalseOtherMala() { resetMarkers(markers.SkirtGlow); }

void DressUp::MagalsutrChange(int i) { wear(kMangalsutra, i); }
void DressUp::DeleteManglsutr() { takeOff(kMangalsutra); }
void DressUp::FalseOtherManglsutr() { resetMarkers(markers.ManglsutrGlow); }

void DressUp::HairChange(int i) {
  if (!wear(kHair, i)) return;
  hide(slots.OldHair);
  if (theme() == DressUpTheme::Arabic) {
    hide(slots.Crown);
    hide(slots.HijabPart);
  }
}
void DressUp::Deletewig() {
  takeOff(kHair);
  show(slots.OldHair);
}
void DressUp::FalseOtherHair() { resetMarkers(markers.HairsGlow); }

void DressUp::NecklaceChange(int i) { wear(kNecklace, i); }
void DressUp::DeleteNeclace() { takeOff(kNecklace); }
void DressUp::FalseOtherNeclace() { resetMarkers(markers.NecklaceGlow); }

void DressUp::BracletChange(int i) { wear(kBracelet, i); }
void DressUp::DeleteBraclet() { takeOff(kBracelet); }
void DressUp::FalseOtherBraclet() { resetMarkers(markers.BracletGlow); }

void DressUp::EaringChange(int i) { wear(kEarrings, i); }
void DressUp::DeleteEaring() { takeOff(kEarrings); }
void DressUp::FalseOtherEarings() { resetMarkers(markers.EaringsGlow); }

void DressUp::BlushChange(int i) { wear(kBlush, i); }
void DressUp::DeleteBlush() { takeOff(kBlush); }
void DressUp::FalseOtherBlush() { resetMarkers(markers.BlushGlow); }

void DressUp::EyeChange(int i) { wear(kEyeShade, i); }
void DressUp::DeleteEyeShade() {
  setPicture(slots.eyeShade, pictures.DefaultEye);
  takeOff(kEyeShade);
}
void DressUp::FalseOthereye() { resetMarkers(markers.EyeShadeGlow); }

void DressUp::LipsStickChange(int i) { wear(kLips, i); }
void DressUp::DeleteLips() {
  setPicture(slots.Lips, pictures.DefaultLips);
  takeOff(kLips);
}
void DressUp::FalseOtherLips() { resetMarkers(markers.LipsGlow); }

// Hiding another category's slot here leaves that category's flag and markers as they are.
void DressUp::CrownChange(int i) {
  if (!wear(kCrown, i)) return;
  switch (theme()) {
    case DressUpTheme::Velmoran:
      hide(slots.Top);
      break;
    case DressUpTheme::Arabic:
      hide(slots.HijabPart);
      hide(slots.HairNew);
      hide(slots.OldHair);
      if (i == 4) show(slots.HijabPart);  // the hijab crown
      break;
    default:
      break;
  }
}
void DressUp::DeleteCROWN() {
  takeOff(kCrown);
  if (theme() == DressUpTheme::Arabic) {
    hide(slots.HijabPart);
    show(slots.OldHair);
  }
}
void DressUp::FalseOtherCrown() { resetMarkers(markers.CrownGlow); }

void DressUp::ShoesChange(int i) { wear(kShoes, i); }
void DressUp::DeleteShoes() { takeOff(kShoes); }
void DressUp::FalseOthershoes() { resetMarkers(markers.ShoesGlow); }

void DressUp::BagsChange(int i) {
  if (!wear(kBags, i)) return;
  if (theme() == DressUpTheme::Egyption) hide(slots.Top);
}
void DressUp::DeleteBags() { takeOff(kBags); }
void DressUp::FalseOtherBags() { resetMarkers(markers.BagsGlow); }

void DressUp::BouqeutChange(int i) { wear(kBouquet, i); }
void DressUp::DeleteBpuquet() { takeOff(kBouquet); }
void DressUp::FalseOtherBouquets() { resetMarkers(markers.Bouquetglow); }

void DressUp::KarilyBangleLatkanChange(int i) { wear(kLatkan, i); }
void DressUp::DeleteLatkanKarily() { takeOff(kLatkan); }
void DressUp::FalseOtherLatkan() { resetMarkers(markers.BangleLatkanGlow); }

void DressUp::DopatasChange(int i) { wear(kDupatta, i); }
void DressUp::DeleteDopatas() { takeOff(kDupatta); }
void DressUp::FalseOtherDopatas() { resetMarkers(markers.DoptasGlow); }

}  // namespace qv
