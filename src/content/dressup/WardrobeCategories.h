#pragma once
// The 23 wardrobe categories as the scene content binds them: the DressUp operations an item
// button (select, with its 1-based number) and a category's remove button call, and the category
// name used for the art ("Items/<Set>/<art>/<n>") and for object names ("<name>Grid", "<name>Tab").
#include <string_view>
#include <vector>

namespace qv::dressup {

enum class WardrobeCategory {
  Background, Dress, Top, Mexi, ShortDress, Gloves, Shrug, Mala, Mangalsutra, Hair, Necklace, Bracelet,
  Earrings, Skin, Blush, EyeShade, Lips, Crown, Shoes, Bags, Bouquet, BangleLatkan, Dupatta,
};

struct CategoryBinding {
  WardrobeCategory category;
  std::string_view name;      // "Necklace": object names and tab text
  std::string_view art;       // the art library's category ("Bag" for the bags); "" for skin and background
  std::string_view select;    // "NecklaceChange"
  std::string_view remove;    // "DeleteNeclace"
};

const std::vector<CategoryBinding>& wardrobeCategories();
const CategoryBinding& bindingOf(WardrobeCategory category);

}  // namespace qv::dressup
