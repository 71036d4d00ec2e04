#pragma once
// An interstitial unit as the ads manager sees it.
#include "monetization/ads/AdUnit.h"

namespace qv {

class IntersitialAdUnit : public AdUnit {
 public:
  AdFormat AdType() const override { return AdFormat::Interstitial; }
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placementName) = 0;
  // Whether one is ready; when not and `doRequest`, the unit may start a load.
  virtual bool HasInterstitial(bool doRequest) = 0;

 protected:
  SharedValue<std::string> placementName;
};

}  // namespace qv
