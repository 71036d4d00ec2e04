#pragma once
// The rules that judge a look from the worn categories alone (never from which item is worn), and
// the style figures built from the section scores.
//
//   FreeVerdict(worn)      Failed without a garment (dress, top, mexi or short dress); Complete
//                          with a garment, a jewel (necklace, earrings or bracelet) and make-up or
//                          hair (skin tone, blush, eye shade, lipstick or hair); else Plain
//   VersusWin(worn)        a dress, mexi or short dress (a top does not count), shoes, and make-up
//                          or hair
//   StyleScore(a, b, c)    the whole part of (a + b + c) / 30 x 10, in single precision
//   NextTag(tag)           "Immature" -> "Young" -> ... -> "Master" (which stays); any other text,
//                          "" included, gives "Immature"
#include <string>
#include <string_view>

#include "game/studio/DressUpWornState.h"

namespace qv {

class StyleRules {
 public:
  enum class Verdict { Failed, Plain, Complete };

  static Verdict FreeVerdict(const DressUpWornState& worn);
  static bool VersusWin(const DressUpWornState& worn);
  static int StyleScore(int dress, int makeUp, int jewellery);
  static std::string NextTag(std::string_view tag);
};

}  // namespace qv
