#include "game/studio/WardrobeCategories.h"

#include <array>

#include "engine/core/Log.h"
#include "game/studio/DressUp.h"

namespace qv {
namespace {

using C = WardrobeCategory;
using A = SlotAnimation;
using D = DressUp;
using S = DressUpSlots;
using P = DressUpPictures;
using M = DressUpMarkers;
using W = DressUpWornState;
using E = DressUpEffects;
using Pn = WardrobePanel;
using G = WardrobeLockGroup;

// clang-format off
// category, name, art,
//   select, remove,
//   reset markers,
//   slot, pictures, markers, worn flag, particle, animation, removed picture,
//   tab caption, panel, lock group
constexpr std::array<WardrobeCategoryRow, kWardrobeCategoryCount> kRows{{
    {C::Background, "Background", "",
     {"BgChanger", &D::BgChanger}, {"DeleteBgs", &D::DeleteBgs},
     {"FalseOtherBgbtn", &D::resetMarkersOf<C::Background>},
     &S::Bg, nullptr, &M::BgGlow, nullptr, nullptr, A::Untouched, nullptr,
     "Scene", Pn::Dress, G::Dresses},
    {C::Dress, "Dress", "Dress",
     {"DressChange", &D::DressChange}, {"DeleteDress", &D::DeleteDress},
     {"FalseOtherDress", &D::resetMarkersOf<C::Dress>},
     &S::Dress, &P::DressesAssign, &M::DressGlow, &W::DressTrue, &E::DressP, A::OwnRule, nullptr,
     "Dress", Pn::Dress, G::Dresses},
    {C::Top, "Top", "Top",
     {"TopChange", &D::TopChange}, {"DeleteTop", &D::DeleteTop},
     {"FalseOtherTop", &D::resetMarkersOf<C::Top>},
     &S::Top, &P::TopAssign, &M::TopGlow, &W::Toptrue, &E::DressP, A::OwnRule, nullptr,
     "Top", Pn::Dress, G::Tops},
    {C::Mexi, "Mexi", "Mexi",
     {"MexiChange", &D::MexiChange}, {"DeleteMexi", &D::DeleteMexi},
     {"FalseOtherMexi", &D::resetMarkersOf<C::Mexi>},
     &S::Mexi, &P::MexiAssign, &M::MexiGlow, &W::MexiTrue, &E::DressP, A::OwnRule, nullptr,
     "Frock", Pn::Dress, G::Skirts},
    {C::ShortDress, "ShortDress", "ShortDress",
     {"ShortDressesChange", &D::ShortDressesChange}, {"DeleteShortDresses", &D::DeleteShortDresses},
     {"FalseOtherShortFrok", &D::resetMarkersOf<C::ShortDress>},
     &S::ShortFroks, &P::ShortFrokAssign, &M::ShortFrokGlow, &W::ShortFrokTrue, &E::DressP, A::OwnRule, nullptr,
     "Mini", Pn::Dress, G::Skirts},
    {C::Gloves, "Gloves", "Gloves",
     {"GlovesChange", &D::wearItem<C::Gloves>}, {"DeleteGloves", &D::takeOffItem<C::Gloves>},
     {"FalseOtherGloves", &D::resetMarkersOf<C::Gloves>},
     &S::Gloves, &P::GlovesAssign, &M::GloveGlow, nullptr, &E::BangleP, A::Untouched, nullptr,
     "Gloves", Pn::Dress, G::Jackets},
    // The shrug and the mangalsutra share the Maglsutr slot and its pictures: either replaces the
    // other on the character and either remove hides the slot; their markers stay apart.
    {C::Shrug, "Shrug", "Shrug",
     {"ShrugChange", &D::wearItem<C::Shrug>}, {"DeleteShrug", &D::takeOffItem<C::Shrug>},
     {"FalseOtherShrug", &D::resetMarkersOf<C::Shrug>},
     &S::Maglsutr, &P::MaglsutrRange, &M::ShrugGlow, nullptr, &E::MakeUpP, A::Untouched, nullptr,
     "Shrug", Pn::Dress, G::Jackets},
    {C::Mala, "Mala", "Mala",
     {"MalaChange", &D::wearItem<C::Mala>}, {"DeleteMala", &D::takeOffItem<C::Mala>},
     {"FalseOtherMala", &D::resetMarkersOf<C::Mala>},
     &S::Mala, &P::Malas, &M::SkirtGlow, nullptr, &E::DressP, A::Restart, nullptr,
     "Mala", Pn::Dress, G::Necklaces},
    {C::Mangalsutra, "Mangalsutra", "Mangalsutra",
     {"MagalsutrChange", &D::wearItem<C::Mangalsutra>}, {"DeleteManglsutr", &D::takeOffItem<C::Mangalsutra>},
     {"FalseOtherManglsutr", &D::resetMarkersOf<C::Mangalsutra>},
     &S::Maglsutr, &P::MaglsutrRange, &M::ManglsutrGlow, nullptr, &E::MakeUpP, A::Restart, nullptr,
     "Pendant", Pn::Dress, G::Necklaces},
    {C::Hair, "Hair", "Hair",
     {"HairChange", &D::HairChange}, {"Deletewig", &D::Deletewig},
     {"FalseOtherHair", &D::resetMarkersOf<C::Hair>},
     &S::HairNew, &P::HairsAssign, &M::HairsGlow, &W::Wigcheck, &E::HairsP, A::Untouched, nullptr,
     "Hair", Pn::MakeUp, G::Wigs},
    {C::Necklace, "Necklace", "Necklace",
     {"NecklaceChange", &D::wearItem<C::Necklace>}, {"DeleteNeclace", &D::takeOffItem<C::Necklace>},
     {"FalseOtherNeclace", &D::resetMarkersOf<C::Necklace>},
     &S::Necklace, &P::NeclaceAssign, &M::NecklaceGlow, &W::NeclaceCheck, &E::NeclaceP, A::Restart, nullptr,
     "Necklace", Pn::Dress, G::Necklaces},
    {C::Bracelet, "Bracelet", "Bracelet",
     {"BracletChange", &D::wearItem<C::Bracelet>}, {"DeleteBraclet", &D::takeOffItem<C::Bracelet>},
     {"FalseOtherBraclet", &D::resetMarkersOf<C::Bracelet>},
     &S::Braclet, &P::BracletAssign, &M::BracletGlow, &W::BracletCheck, &E::BangleP, A::Restart, nullptr,
     "Bracelet", Pn::Dress, G::Bracelets},
    {C::Earrings, "Earrings", "Earrings",
     {"EaringChange", &D::wearItem<C::Earrings>}, {"DeleteEaring", &D::takeOffItem<C::Earrings>},
     {"FalseOtherEarings", &D::resetMarkersOf<C::Earrings>},
     &S::Earings, &P::EaringAssign, &M::EaringsGlow, &W::EaringCheck, &E::EaringP, A::EnableOnly, nullptr,
     "Earrings", Pn::Dress, G::Earrings},
    {C::Skin, "Skin", "",
     {"SkinToneChange", &D::SkinToneChange}, {"DeleteSkin", &D::DeleteSkin},
     {"FalseOtherSkin", &D::resetMarkersOf<C::Skin>},
     &S::Char, &P::SkinAssign, &M::SkinGlow, &W::SkinCheck, &E::MakeUpP, A::Untouched, nullptr,
     "Skin", Pn::MakeUp, G::SkinTones},
    {C::Blush, "Blush", "Blush",
     {"BlushChange", &D::wearItem<C::Blush>}, {"DeleteBlush", &D::takeOffItem<C::Blush>},
     {"FalseOtherBlush", &D::resetMarkersOf<C::Blush>},
     &S::Blush, &P::BlushAssign, &M::BlushGlow, &W::BlushCheck, &E::MakeUpP, A::Untouched, nullptr,
     "Blush", Pn::MakeUp, G::Blushes},
    {C::EyeShade, "EyeShade", "EyeShade",
     {"EyeChange", &D::wearItem<C::EyeShade>}, {"DeleteEyeShade", &D::takeOffItem<C::EyeShade>},
     {"FalseOthereye", &D::resetMarkersOf<C::EyeShade>},
     &S::eyeShade, &P::EyeshadeAssign, &M::EyeShadeGlow, &W::EyeShadecheck, &E::MakeUpP, A::Untouched, &P::DefaultEye,
     "Eyes", Pn::MakeUp, G::EyeShades},
    {C::Lips, "Lips", "Lips",
     {"LipsStickChange", &D::wearItem<C::Lips>}, {"DeleteLips", &D::takeOffItem<C::Lips>},
     {"FalseOtherLips", &D::resetMarkersOf<C::Lips>},
     &S::Lips, &P::LipsAssign, &M::LipsGlow, &W::LipsCheck, &E::MakeUpP, A::Untouched, &P::DefaultLips,
     "Lips", Pn::MakeUp, G::Lipsticks},
    {C::Crown, "Crown", "Crown",
     {"CrownChange", &D::CrownChange}, {"DeleteCROWN", &D::DeleteCROWN},
     {"FalseOtherCrown", &D::resetMarkersOf<C::Crown>},
     &S::Crown, &P::CrownAssign, &M::CrownGlow, &W::CrownCheck, &E::MakeUpP, A::Restart, nullptr,
     "Crown", Pn::Dress, G::Crowns},
    {C::Shoes, "Shoes", "Shoes",
     {"ShoesChange", &D::wearItem<C::Shoes>}, {"DeleteShoes", &D::takeOffItem<C::Shoes>},
     {"FalseOthershoes", &D::resetMarkersOf<C::Shoes>},
     &S::Shoes, &P::ShoesAssign, &M::ShoesGlow, &W::ShoesCheck, &E::ShoesP, A::Untouched, nullptr,
     "Shoes", Pn::Dress, G::Shoes},
    {C::Bags, "Bags", "Bag",
     {"BagsChange", &D::BagsChange}, {"DeleteBags", &D::takeOffItem<C::Bags>},
     {"FalseOtherBags", &D::resetMarkersOf<C::Bags>},
     &S::Bag, &P::BagsAssign, &M::BagsGlow, &W::BagCheck, &E::BagP, A::Untouched, nullptr,
     "Bag", Pn::Dress, G::Bags},
    {C::Bouquet, "Bouquet", "Bouquet",
     {"BouqeutChange", &D::wearItem<C::Bouquet>}, {"DeleteBpuquet", &D::takeOffItem<C::Bouquet>},
     {"FalseOtherBouquets", &D::resetMarkersOf<C::Bouquet>},
     &S::Bouquet, &P::BouquetsAssign, &M::Bouquetglow, nullptr, nullptr, A::Untouched, nullptr,
     "Flowers", Pn::Dress, G::Sticks},
    {C::BangleLatkan, "BangleLatkan", "BangleLatkan",
     {"KarilyBangleLatkanChange", &D::wearItem<C::BangleLatkan>}, {"DeleteLatkanKarily", &D::takeOffItem<C::BangleLatkan>},
     {"FalseOtherLatkan", &D::resetMarkersOf<C::BangleLatkan>},
     &S::BangleLatkan, &P::KarilyBangleLatkanAssign, &M::BangleLatkanGlow, nullptr, &E::BangleP, A::Restart, nullptr,
     "Bangles", Pn::Dress, G::Bracelets},
    {C::Dupatta, "Dupatta", "Dupatta",
     {"DopatasChange", &D::wearItem<C::Dupatta>}, {"DeleteDopatas", &D::takeOffItem<C::Dupatta>},
     {"FalseOtherDopatas", &D::resetMarkersOf<C::Dupatta>},
     &S::Dopatas, &P::DopatasAssign, &M::DoptasGlow, nullptr, &E::DressP, A::Restart, nullptr,
     "Dupatta", Pn::Dress, G::Veils},
}};
// clang-format on

constexpr bool inCategoryOrder() {
  // Compares each row's category value with its index. Dress has value 1 and sits at index 1; if
  // the Dress and Top rows were swapped, index 1 would hold Top, whose value is 2, and the result
  // would be false. A forgotten row is caught too: the array's length is fixed, so the places left
  // over at its end are zero-filled, and a zero category reads as Background. With one row
  // missing, index 22 would hold value 0, and 0 != 22.
  for (size_t i = 0; i < kRows.size(); ++i) {
    // WardrobeCategory is a scoped enum and does not convert to a number by itself, hence the
    // cast.
    if (size_t(kRows[i].category) != i) return false;
  }
  return true;
}
// Breaks the build when a category is added to the enum, moved or left out without the same change
// in the table. It looks at the category field alone. The member pointers are checked by type
// only, so a row that names another category's slot or markers still compiles; compare those
// columns by eye when adding a row. Sharing can be intended: Shrug and Mangalsutra both name
// Maglsutr, and several rows name the same particle effect.
static_assert(inCategoryOrder(), "each row sits at its category's value");

}  // namespace

// The span views the constant table itself, which lives as long as the program, so callers may
// keep the span or the address of a row. Its length is part of its type: a table of another size
// would not convert to it. The position in the span equals the category's value, so a caller can
// index its own per-category array with the same number.
std::span<const WardrobeCategoryRow, kWardrobeCategoryCount> wardrobeCategories() { return kRows; }

// Finds the row by position, without a search: Necklace has value 10, so kRows[10] is returned.
// This is right only because the order is checked at compile time. The result is a reference into
// the constant table and stays valid for the whole run.
const WardrobeCategoryRow& categoryRow(WardrobeCategory category) {
  const auto at = size_t(category);
  // One comparison covers both ends of the range: a negative value cast to size_t becomes a very
  // large number and fails the test just as 23 does, the first value past Dupatta (22). The
  // precondition is that the caller passes a named category, not a number cast from elsewhere.
  QV_ASSERT(at < kRows.size(), "a wardrobe category has a row");
  return kRows[at];
}

}  // namespace qv
