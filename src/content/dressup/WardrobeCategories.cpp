/*
 * Ties each wardrobe category to the strings that other code knows it by, and looks a row up by
 * category. Both functions hand out references into one constant static list, built on first use,
 * so a row stays valid for the rest of the program.
 */
#include "content/dressup/WardrobeCategories.h"

#include "engine/core/Log.h"

namespace qv::dressup {

// The strings are written out because they cannot be derived from the category: Hair pairs
// "HairChange" with "Deletewig", and Bags has "Bags" beside "Bag". Keep each spelling exactly,
// since the compiler does not check them.
const std::vector<CategoryBinding>& wardrobeCategories() {
  using C = WardrobeCategory;
  static const std::vector<CategoryBinding> all = {
      {C::Background, "Background", "", "BgChanger", "DeleteBgs"},
      {C::Dress, "Dress", "Dress", "DressChange", "DeleteDress"},
      {C::Top, "Top", "Top", "TopChange", "DeleteTop"},
      {C::Mexi, "Mexi", "Mexi", "MexiChange", "DeleteMexi"},
      {C::ShortDress, "ShortDress", "ShortDress", "ShortDressesChange", "DeleteShortDresses"},
      {C::Gloves, "Gloves", "Gloves", "GlovesChange", "DeleteGloves"},
      {C::Shrug, "Shrug", "Shrug", "ShrugChange", "DeleteShrug"},
      {C::Mala, "Mala", "Mala", "MalaChange", "DeleteMala"},
      {C::Mangalsutra, "Mangalsutra", "Mangalsutra", "MagalsutrChange", "DeleteManglsutr"},
      {C::Hair, "Hair", "Hair", "HairChange", "Deletewig"},
      {C::Necklace, "Necklace", "Necklace", "NecklaceChange", "DeleteNeclace"},
      {C::Bracelet, "Bracelet", "Bracelet", "BracletChange", "DeleteBraclet"},
      {C::Earrings, "Earrings", "Earrings", "EaringChange", "DeleteEaring"},
      {C::Skin, "Skin", "", "SkinToneChange", "DeleteSkin"},
      {C::Blush, "Blush", "Blush", "BlushChange", "DeleteBlush"},
      {C::EyeShade, "EyeShade", "EyeShade", "EyeChange", "DeleteEyeShade"},
      {C::Lips, "Lips", "Lips", "LipsStickChange", "DeleteLips"},
      {C::Crown, "Crown", "Crown", "CrownChange", "DeleteCROWN"},
      {C::Shoes, "Shoes", "Shoes", "ShoesChange", "DeleteShoes"},
      {C::Bags, "Bags", "Bag", "BagsChange", "DeleteBags"},
      {C::Bouquet, "Bouquet", "Bouquet", "BouqeutChange", "DeleteBpuquet"},
      {C::BangleLatkan, "BangleLatkan", "BangleLatkan", "KarilyBangleLatkanChange", "DeleteLatkanKarily"},
      {C::Dupatta, "Dupatta", "Dupatta", "DopatasChange", "DeleteDopatas"},
  };
  return all;
}

// Searches from the front and returns the first match, so a second row for the same category would
// never be found.
const CategoryBinding& bindingOf(WardrobeCategory category) {
  for (const auto& b : wardrobeCategories()) {
    if (b.category == category) return b;
  }
  QV_ASSERT(false, "every wardrobe category has a binding");
  // If the assertion lets the program go on, the Background row is returned, which keeps the
  // reference valid.
  return wardrobeCategories().front();
}

}  // namespace qv::dressup
