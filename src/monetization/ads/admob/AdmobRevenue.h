#pragma once
// An AdMob paid event as the runtime's revenue record: source "Admob_Native", currency "USD"
// (whatever the SDK reports), the value in micros divided by 1000000 in single precision.
#include "monetization/ads/AdPlatforms.h"
#include "monetization/ads/AdRevenueInfo.h"
#include "sdk/admob/MobileAds.h"

namespace qv {

inline AdRevenueInfo AdmobRevenue(AdFormat format, const std::string& adUnitId, const admob::AdValue& value,
                                  const std::string& placement) {
  const float revenue = static_cast<float>(value.Value) / 1000000.0f;
  return {format, AdPlatforms::ADMOB, "Admob_Native", adUnitId, static_cast<double>(revenue), "USD", placement};
}

}  // namespace qv
