#include "content/dressup/DressUpThemeTables.h"

// Counts follow the content sheet: enough items for every number the wardrobe's tables name
// (Indian lehengas to 26, Egyption dresses to 20, Arabic dresses to 15, Velmoran frocks to 23, the
// Arabic crown 4, nine skin tones). Backgrounds: pictures 0..7, buttons for 1..7.

namespace qv::dressup {

using C = WardrobeCategory;

const DressUpThemeTable& indianTable() {
  static const DressUpThemeTable t{
      .name = "Indian",
      .backgroundFolder = "bag/",
      .dresses = {"Indian", "Dress", 26},
      .lehengaDupattas = {"Indian", "LehengaDupatta", 26},
      .saris = {"Indian", "Mexi", 20},
      .categories = {
          {C::Dress, "Indian", 26}, {C::Mexi, "Indian", 20}, {C::Top, "Common", 10}, {C::Dupatta, "Common", 6},
          {C::Hair, "Common", 12}, {C::Crown, "Common", 8}, {C::Necklace, "Common", 10},
          {C::Earrings, "Common", 10}, {C::Bracelet, "Common", 10}, {C::Mala, "Common", 6},
          {C::Mangalsutra, "Common", 6}, {C::Shrug, "Common", 6, 7}, {C::BangleLatkan, "Common", 6},
          {C::Shoes, "Common", 10}, {C::Bags, "Common", 8}, {C::Skin, "", 9}, {C::Blush, "Common", 8},
          {C::EyeShade, "Common", 8}, {C::Lips, "Common", 8}, {C::Background, "", 7},
      }};
  return t;
}

const DressUpThemeTable& velmoranTable() {
  static const DressUpThemeTable t{
      .name = "Velmoran",
      .backgroundFolder = "Velmoranbgs/",
      .frockHand = true,
      .leftArmPart = false,
      .categories = {
          {C::Dress, "Velmoran", 13}, {C::Mexi, "Velmoran", 24}, {C::ShortDress, "Common", 10},
          {C::Top, "Common", 10}, {C::Gloves, "Common", 6}, {C::Hair, "Common", 12}, {C::Crown, "Common", 8},
          {C::Necklace, "Common", 10}, {C::Earrings, "Common", 10}, {C::Bracelet, "Common", 10},
          {C::Bouquet, "Common", 6}, {C::Shoes, "Common", 10}, {C::Bags, "Common", 8}, {C::Skin, "", 9},
          {C::Blush, "Common", 8}, {C::EyeShade, "Common", 8}, {C::Lips, "Common", 8}, {C::Background, "", 7},
      }};
  return t;
}

const DressUpThemeTable& formalTable() {
  static const DressUpThemeTable t{
      .name = "Formal",
      .backgroundFolder = "FormalBg/",
      .dresses = {"Formal", "Dress", 16},
      .frontArm = true,
      .categories = {
          {C::Dress, "Formal", 16}, {C::ShortDress, "Common", 10}, {C::Top, "Common", 10},
          {C::Gloves, "Common", 6}, {C::Hair, "Common", 12}, {C::Crown, "Common", 8},
          {C::Necklace, "Common", 10}, {C::Earrings, "Common", 10}, {C::Bracelet, "Common", 10},
          {C::Bouquet, "Common", 6}, {C::Shoes, "Common", 10}, {C::Bags, "Common", 8}, {C::Skin, "", 9},
          {C::Blush, "Common", 8}, {C::EyeShade, "Common", 8}, {C::Lips, "Common", 8}, {C::Background, "", 7},
      }};
  return t;
}

const DressUpThemeTable& egyptionTable() {
  static const DressUpThemeTable t{
      .name = "Egyption",
      .backgroundFolder = "egyptionBg/",
      .dresses = {"Egyption", "Dress", 20},
      .frontArm = true,
      .categories = {
          {C::Dress, "Egyption", 20}, {C::Top, "Common", 10}, {C::Hair, "Common", 12}, {C::Crown, "Common", 8},
          {C::Necklace, "Common", 10}, {C::Earrings, "Common", 10}, {C::Bracelet, "Common", 10},
          {C::Shoes, "Common", 10}, {C::Bags, "Common", 8}, {C::Skin, "", 9}, {C::Blush, "Common", 8},
          {C::EyeShade, "Common", 8}, {C::Lips, "Common", 8}, {C::Background, "", 7},
      }};
  return t;
}

const DressUpThemeTable& arabicTable() {
  static const DressUpThemeTable t{
      .name = "Arabic",
      .backgroundFolder = "ArabicBg/",
      .dresses = {"Arabic", "Dress", 16},
      .frontArm = true,
      .categories = {
          {C::Dress, "Arabic", 16}, {C::Top, "Common", 10}, {C::Hair, "Common", 12}, {C::Crown, "Arabic", 8},
          {C::Necklace, "Common", 10}, {C::Earrings, "Common", 10}, {C::Bracelet, "Common", 10},
          {C::Shoes, "Common", 10}, {C::Bags, "Common", 8}, {C::Skin, "", 9}, {C::Blush, "Common", 8},
          {C::EyeShade, "Common", 8}, {C::Lips, "Common", 8}, {C::Background, "", 7},
      }};
  return t;
}

const DressUpThemeTable& highSchoolTable() {
  static const DressUpThemeTable t{
      .name = "HighSchool",
      .backgroundFolder = "HighSchoolBg/",
      .categories = {
          {C::Dress, "HighSchool", 10}, {C::ShortDress, "Common", 10}, {C::Top, "Common", 10},
          {C::Hair, "Common", 12}, {C::Crown, "Common", 8}, {C::Necklace, "Common", 10},
          {C::Earrings, "Common", 10}, {C::Bracelet, "Common", 10}, {C::Shoes, "Common", 10},
          {C::Bags, "Common", 8}, {C::Skin, "", 9}, {C::Blush, "Common", 8}, {C::EyeShade, "Common", 8},
          {C::Lips, "Common", 8}, {C::Background, "", 7},
      }};
  return t;
}

}  // namespace qv::dressup
