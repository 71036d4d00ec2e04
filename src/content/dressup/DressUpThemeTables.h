#pragma once
// One table per dress-up theme: which categories its scenes offer (in tab order) with how many
// items each, which art set draws them, its garment objects and background folder, and which hand
// slots its skin tone uses. Pure data; DressUpSceneBuilder turns a table into a scene.
#include <string_view>
#include <vector>

#include "game/studio/WardrobeCategories.h"

namespace qv::dressup {

struct OfferedCategory {
  WardrobeCategory category;
  std::string_view artSet;  // "Indian", ..., "Common"; "" for the skin tone and the background
  int count;                // item buttons firstNumber..firstNumber + count - 1, drawn by art items 1..count
  int firstNumber = 1;      // the shrug follows the mangalsutra's numbers: the two share one picture array
  std::string_view label{};  // the tab's caption where the theme names the category its own way; "": tabLabel's
};

// The tab's caption of an offered category: a short word a player knows ("Bangles", "Sari").
std::string_view tabLabel(const OfferedCategory& c);

// A collection of whole garment objects, item n drawn by "Items/<set>/<category>/<n>".
struct GarmentObjects {
  std::string_view set{}, category{};
  int count = 0;  // 0: the theme has none
};

struct DressUpThemeTable {
  std::string_view name;              // "Indian", ..., "HighSchool"
  std::string_view backgroundFolder;  // picture 0 is the theme's default background
  GarmentObjects dresses{};           // Dresses_Obj
  GarmentObjects lehengaDupattas{};   // Lehngy_Doptas
  GarmentObjects saris{};             // Sari_Collection
  // Hand slots shown with the body (the ones the theme's skin tone changes).
  bool frockHand = false;     // RightHandpart3 ("handFroks/")
  bool frontArm = false;      // HandLeftFront ("handsRightVelmoran/")
  bool leftArmPart = true;    // HandLeftPart
  std::vector<OfferedCategory> categories;
};

const DressUpThemeTable& indianTable();
const DressUpThemeTable& velmoranTable();
const DressUpThemeTable& formalTable();
const DressUpThemeTable& egyptionTable();
const DressUpThemeTable& arabicTable();
const DressUpThemeTable& highSchoolTable();  // the theme without a theme word in its scene names

}  // namespace qv::dressup
