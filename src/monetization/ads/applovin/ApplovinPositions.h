#pragma once
// The runtime's banner positions as MAX ad-view positions; Custom and unknown values are the
// bottom centre.
#include "monetization/configurations/BannerInfo.h"
#include "sdk/max/MaxSdk.h"

namespace qv {

inline max::AdViewPosition ApplovinPosition(BannerPosition position) {
  switch (position) {
    case BannerPosition::Top: return max::AdViewPosition::TopCenter;
    case BannerPosition::TopLeft: return max::AdViewPosition::TopLeft;
    case BannerPosition::TopRight: return max::AdViewPosition::TopRight;
    case BannerPosition::Bottom: return max::AdViewPosition::BottomCenter;
    case BannerPosition::BottomLeft: return max::AdViewPosition::BottomLeft;
    case BannerPosition::BottomRight: return max::AdViewPosition::BottomRight;
    case BannerPosition::Center: return max::AdViewPosition::Centered;
    default: return max::AdViewPosition::BottomCenter;
  }
}

}  // namespace qv
