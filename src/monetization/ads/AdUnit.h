#pragma once
// The base of every network's ad unit: its id and its format. The ads manager sees units only
// through the format bases (IntersitialAdUnit.h, RewardedAdUnit.h, AppOpenAdUnit.h, BannerAdUnit.h,
// MRecAdUnit.h). Units are driven from the main thread and answer their SDK's events on the SDK's
// thread, so their flags are atomics and their texts shared values.
#include <string>

#include "monetization/ads/SharedValue.h"
#include "monetization/configurations/AdUnitIdInfo.h"

namespace qv {

class AdUnit {
 public:
  virtual ~AdUnit() = default;

  // Keeps `id` and starts the unit (subscriptions, first load).
  virtual void Initialize(const std::string& id) = 0;
  virtual AdFormat AdType() const = 0;
  bool IsAdUnitEmpty() const { return adUnitId.Get().empty(); }
  std::string AdUnitId() const { return adUnitId.Get(); }

 protected:
  SharedValue<std::string> adUnitId;  // empty until initialized
};

}  // namespace qv
