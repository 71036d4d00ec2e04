#pragma once
// One paid ad impression, as an ad unit reports it to analytics.
#include <string>

#include "monetization/configurations/AdUnitIdInfo.h"

namespace qv {

struct AdRevenueInfo {
  qv::AdFormat AdFormat = qv::AdFormat::Interstitial;
  std::string Platform;     // "AppLovin" or "Admob"
  std::string AdSource;     // the network that served the impression
  std::string AdUnitName;   // the ad-unit id
  double Revenue = 0;       // in Currency units
  std::string Currency;     // ISO code, for example "USD"
  std::string AdPlacement;  // the placement name, or a fixed word for banners and MRecs

  // "AdFormat : Banner Platform : Admob AdSource : ... Currency : USD Revenue : 0.001234 AdPlacement : ..."
  std::string ToString() const;
};

}  // namespace qv
