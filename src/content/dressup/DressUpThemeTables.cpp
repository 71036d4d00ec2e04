#include "content/dressup/DressUpThemeTables.h"

// Counts follow the content sheet: enough items for every number the wardrobe's tables name
// (Indian lehengas to 26, Egyption dresses to 20, Arabic dresses to 15, Velmoran frocks to 23, the
// Arabic crown 4, nine skin tones). Backgrounds: pictures 0..7, buttons for 1..7.
// Tabs are captioned by the category rows; a theme that names a category its own way says so here.

namespace qv::dressup {

using C = WardrobeCategory;

std::string_view tabLabel(const OfferedCategory& c) { return c.label.empty() ? categoryRow(c.category).tab : c.label; }

namespace {

// A theme's table named and given its background by its row.
DressUpThemeTable themed(DressUpTheme theme, DressUpThemeTable t) {
  t.theme = theme;
  t.name = themeRow(theme).word;
  t.backgroundFolder = themeRow(theme).backgroundFolder;
  return t;
}

}  // namespace

const DressUpThemeTable& indianTable() {
  static const DressUpThemeTable t = themed(DressUpTheme::Indian, {
      .dresses = {"Indian", "Dress", 26},
      .lehengaDupattas = {"Indian", "LehengaDupatta", 26},
      .saris = {"Indian", "Mexi", 20},
      .categories = {
          {C::Dress, "Indian", 26, 1, "Lehenga"}, {C::Mexi, "Indian", 20, 1, "Sari"}, {C::Top, "Common", 10},
          {C::Dupatta, "Common", 6},
          {C::Hair, "Common", 12}, {C::Crown, "Common", 8}, {C::Necklace, "Common", 10},
          {C::Earrings, "Common", 10}, {C::Bracelet, "Common", 10}, {C::Mala, "Common", 6},
          {C::Mangalsutra, "Common", 6}, {C::Shrug, "Common", 6, 7}, {C::BangleLatkan, "Common", 6},
          {C::Shoes, "Common", 10}, {C::Bags, "Common", 8}, {C::Skin, "", 9}, {C::Blush, "Common", 8},
          {C::EyeShade, "Common", 8}, {C::Lips, "Common", 8}, {C::Background, "", 7},
      }});
  return t;
}

const DressUpThemeTable& velmoranTable() {
  static const DressUpThemeTable t = themed(DressUpTheme::Velmoran, {
      .categories = {
          {C::Dress, "Velmoran", 13}, {C::Mexi, "Velmoran", 24}, {C::ShortDress, "Common", 10},
          {C::Top, "Common", 10}, {C::Gloves, "Common", 6}, {C::Hair, "Common", 12}, {C::Crown, "Common", 8},
          {C::Necklace, "Common", 10}, {C::Earrings, "Common", 10}, {C::Bracelet, "Common", 10},
          {C::Bouquet, "Common", 6}, {C::Shoes, "Common", 10}, {C::Bags, "Common", 8}, {C::Skin, "", 9},
          {C::Blush, "Common", 8}, {C::EyeShade, "Common", 8}, {C::Lips, "Common", 8}, {C::Background, "", 7},
      }});
  return t;
}

const DressUpThemeTable& formalTable() {
  static const DressUpThemeTable t = themed(DressUpTheme::Formal, {
      .dresses = {"Formal", "Dress", 16},
      .categories = {
          {C::Dress, "Formal", 16}, {C::ShortDress, "Common", 10}, {C::Top, "Common", 10},
          {C::Gloves, "Common", 6}, {C::Hair, "Common", 12}, {C::Crown, "Common", 8},
          {C::Necklace, "Common", 10}, {C::Earrings, "Common", 10}, {C::Bracelet, "Common", 10},
          {C::Bouquet, "Common", 6}, {C::Shoes, "Common", 10}, {C::Bags, "Common", 8}, {C::Skin, "", 9},
          {C::Blush, "Common", 8}, {C::EyeShade, "Common", 8}, {C::Lips, "Common", 8}, {C::Background, "", 7},
      }});
  return t;
}

const DressUpThemeTable& egyptionTable() {
  static const DressUpThemeTable t = themed(DressUpTheme::Egyption, {
      .dresses = {"Egyption", "Dress", 20},
      .categories = {
          {C::Dress, "Egyption", 20}, {C::Top, "Common", 10}, {C::Hair, "Common", 12}, {C::Crown, "Common", 8},
          {C::Necklace, "Common", 10}, {C::Earrings, "Common", 10}, {C::Bracelet, "Common", 10},
          {C::Shoes, "Common", 10}, {C::Bags, "Common", 8}, {C::Skin, "", 9}, {C::Blush, "Common", 8},
          {C::EyeShade, "Common", 8}, {C::Lips, "Common", 8}, {C::Background, "", 7},
      }});
  return t;
}

const DressUpThemeTable& arabicTable() {
  static const DressUpThemeTable t = themed(DressUpTheme::Arabic, {
      .dresses = {"Arabic", "Dress", 16},
      .categories = {
          {C::Dress, "Arabic", 16, 1, "Abaya"}, {C::Top, "Common", 10}, {C::Hair, "Common", 12},
          {C::Crown, "Arabic", 8, 1, "Hijab"},
          {C::Necklace, "Common", 10}, {C::Earrings, "Common", 10}, {C::Bracelet, "Common", 10},
          {C::Shoes, "Common", 10}, {C::Bags, "Common", 8}, {C::Skin, "", 9}, {C::Blush, "Common", 8},
          {C::EyeShade, "Common", 8}, {C::Lips, "Common", 8}, {C::Background, "", 7},
      }});
  return t;
}

// A count of 1 gives the single button 1, drawn by art item 1. The background folder is still set
// although no background tab is offered, because its picture 0 is the theme's default background.
const DressUpThemeTable& highSchoolTable() {
  // Without a theme word in its scene names, the wardrobe keeps this scene's dress picture and its
  // background: the scene offers its one uniform and no background picker.
  static const DressUpThemeTable t{
      .name = "HighSchool",
      .backgroundFolder = "HighSchoolBg/",
      .categories = {
          {C::Dress, "HighSchool", 1, 1, "Uniform"}, {C::ShortDress, "Common", 10}, {C::Top, "Common", 10},
          {C::Hair, "Common", 12}, {C::Crown, "Common", 8}, {C::Necklace, "Common", 10},
          {C::Earrings, "Common", 10}, {C::Bracelet, "Common", 10}, {C::Shoes, "Common", 10},
          {C::Bags, "Common", 8}, {C::Skin, "", 9}, {C::Blush, "Common", 8}, {C::EyeShade, "Common", 8},
          {C::Lips, "Common", 8},
      }};
  return t;
}

const DressUpThemeTable& tableOf(DressUpTheme theme) {
  switch (theme) {
    case DressUpTheme::Indian: return indianTable();
    case DressUpTheme::Velmoran: return velmoranTable();
    case DressUpTheme::Formal: return formalTable();
    case DressUpTheme::Egyption: return egyptionTable();
    case DressUpTheme::Arabic: return arabicTable();
    case DressUpTheme::None: return highSchoolTable();
  }
  return highSchoolTable();
}

}  // namespace qv::dressup
