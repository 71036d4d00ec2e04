/*
 * Reads the placement of banners and medium rectangles over defaults of an adaptive banner at the
 * top. Both positions share one enum and one name list.
 */
#pragma once
// Banner and medium-rectangle placement.
#include "engine/core/Math.h"
#include "monetization/configurations/RecordReader.h"

namespace qv {

enum class BannerSize { Adaptive = 0, Simple_320x50 = 1 };
enum class BannerPosition { Top = 0, TopLeft = 1, TopRight = 2, Bottom = 3, BottomLeft = 4, BottomRight = 5, Center = 6, Custom = 7 };

// A name's index must equal its enum value: "Custom" sits at index 7 and reads as Custom.
inline const std::vector<std::string_view>& BannerPositionNames() {
  static const std::vector<std::string_view> names{"Top", "TopLeft", "TopRight", "Bottom", "BottomLeft",
                                                   "BottomRight", "Center", "Custom"};
  return names;
}

struct BannerInfo {
  BannerSize bannerSize = BannerSize::Adaptive;
  // The member hides the type of the same name inside the struct, hence the qv:: here and on the
  // next field.
  qv::BannerPosition BannerPosition = qv::BannerPosition::Top;
  qv::BannerPosition MrecPosition = qv::BannerPosition::Top;
  Vec2 MrecCustomPosition;  // used when MrecPosition is Custom

  void Read(RecordReader& r) {
    r.ReadEnum("bannerSize", bannerSize, {"Adaptive", "Simple_320x50"});
    r.ReadEnum("BannerPosition", BannerPosition, BannerPositionNames());
    r.ReadEnum("MrecPosition", MrecPosition, BannerPositionNames());
    r.Read("MrecCustomPosition", MrecCustomPosition);
  }
};

}  // namespace qv
