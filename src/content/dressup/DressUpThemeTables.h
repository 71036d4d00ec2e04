#pragma once
// One table per dress-up theme: which categories its scenes offer (in tab order) with how many
// items each, which art set draws them and its garment objects. Its word, background folder and
// hand slots come from its theme row (game/studio/DressUpTheme.h). Pure data; DressUpSceneBuilder
// turns a table into a scene.
#include <string_view>
#include <vector>

#include "game/studio/DressUpTheme.h"
#include "game/studio/WardrobeCategories.h"

namespace qv::dressup {

struct OfferedCategory {
  WardrobeCategory category;
  std::string_view artSet;  // "Indian", ..., "Common"; "" for the skin tone and the background
  int count;                // item buttons firstNumber..firstNumber + count - 1, drawn by art items 1..count
  int firstNumber = 1;      // the shrug follows the mangalsutra's numbers: the two share one picture array
  std::string_view label{};  // the tab's caption where the theme names the category its own way; "": the row's
};

// The tab's caption of an offered category: a short word a player knows ("Bangles", "Sari"), the
// category row's caption unless the theme names it its own way.
std::string_view tabLabel(const OfferedCategory& c);

// A collection of whole garment objects, item n drawn by "Items/<set>/<category>/<n>".
struct GarmentObjects {
  std::string_view set{}, category{};
  int count = 0;  // 0: the theme has none
};

struct DressUpThemeTable {
  DressUpTheme theme = DressUpTheme::None;  // its row: rules, hands, scenes (game/studio/DressUpTheme.h)
  std::string_view name{};            // the row's word; "HighSchool" for the scene without a theme word
  std::string_view backgroundFolder{};  // picture 0 is the theme's default background
  GarmentObjects dresses{};           // Dresses_Obj
  GarmentObjects lehengaDupattas{};   // Lehngy_Doptas
  GarmentObjects saris{};             // Sari_Collection
  std::vector<OfferedCategory> categories;

  const DressUpThemeRow& rules() const { return themeRow(theme); }
};

const DressUpThemeTable& indianTable();
const DressUpThemeTable& velmoranTable();
const DressUpThemeTable& formalTable();
const DressUpThemeTable& egyptionTable();
const DressUpThemeTable& arabicTable();
const DressUpThemeTable& highSchoolTable();  // the theme without a theme word in its scene names

// The table of a theme's scenes; the high-school table for None.
const DressUpThemeTable& tableOf(DressUpTheme theme);

}  // namespace qv::dressup
