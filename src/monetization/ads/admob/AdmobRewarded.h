#pragma once
// The AdMob rewarded unit: one loaded rewarded ad, no retry on a failed load, the next loaded when
// one closes; the reward is paid on the main thread once per show. doRequest is ignored.
// Revenue: format Rewarded, the placement of the last show.
#include <memory>

#include "monetization/ads/RewardedAdUnit.h"
#include "sdk/admob/RewardedAd.h"

namespace qv {

class AdmobRewarded : public RewardedAdUnit {
 public:
  void Initialize(const std::string& id) override;
  void LoadRewarded() override;
  void ShowRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) override;
  bool HasRewarded(bool doRequest) override;

 private:
  SharedValue<std::shared_ptr<admob::RewardedAd>> rewardedAd;
};

}  // namespace qv
