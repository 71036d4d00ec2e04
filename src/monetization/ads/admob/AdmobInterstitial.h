#pragma once
// The AdMob interstitial unit: one loaded interstitial; a failed load is not retried (the unit
// stays empty until a shown ad closes); a closed ad loads the next. doRequest is ignored.
// Revenue: format Interstitial, the placement of the last show.
#include <memory>

#include "monetization/ads/IntersitialAdUnit.h"
#include "sdk/admob/InterstitialAd.h"

namespace qv {

class AdmobInterstitial : public IntersitialAdUnit {
 public:
  void Initialize(const std::string& id) override;
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placementName) override;
  bool HasInterstitial(bool doRequest) override;

 private:
  SharedValue<std::shared_ptr<admob::InterstitialAd>> interstitialAd;
};

}  // namespace qv
