#pragma once
// The AdMob app-open unit: one loaded app-open ad, one load at a time. A load while the on-load
// rule is armed disarms it everywhere, pushes the app-open timer and shows the ad
// ("on_first_load"). Showing hides banner and MRec ("Appopen Showed: "); closing ("Appopen
// Closed") brings them back, drops the ad and loads the next; a failed load or show drops it
// until the next request. Revenue: format AppOpen, the placement of the last show.
#include <atomic>
#include <memory>

#include "monetization/ads/AppOpenAdUnit.h"
#include "sdk/admob/AppOpenAd.h"

namespace qv {

class AdmobAppOpen : public AppOpenAdUnit {
 public:
  void Initialize(const std::string& id) override;
  void LoadAppOpen() override;
  void ShowAppOpen(const std::string& placementName) override;
  bool HasAppOpen(bool doRequest) override;

 private:
  void Drop();
  void OnLoaded(std::shared_ptr<admob::AppOpenAd> ad);
  std::atomic<bool> isLoadingAd{false};
  SharedValue<std::shared_ptr<admob::AppOpenAd>> appOpenAd;
};

}  // namespace qv
