#pragma once
// The MAX rewarded unit: keeps one rewarded ad loaded. A failed load is retried once after 2 s
// (real time); more retries only after an ad was seen ready again. The reward is paid on the main
// thread once per show. Revenue: format Rewarded, the placement of the last show.
#include <atomic>

#include "monetization/ads/RewardedAdUnit.h"

namespace qv {

class ApplovinRewarded : public RewardedAdUnit {
 public:
  void Initialize(const std::string& id) override;
  void LoadRewarded() override;
  void ShowRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) override;
  bool HasRewarded(bool doRequest) override;

  static constexpr float kRetrySeconds = 2.0f;

 private:
  std::atomic<bool> requestAdOnFail{true};
};

}  // namespace qv
