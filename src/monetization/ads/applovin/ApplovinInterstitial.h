#pragma once
// The MAX interstitial unit: keeps one interstitial loaded. A failed load is retried after 2, 4,
// 8, 16, 32, then 64 s for every further failure (real time; reset by the next load); a closed ad
// loads the next at once. Revenue: format Interstitial, the placement of the last show.
#include <atomic>

#include "monetization/ads/IntersitialAdUnit.h"

namespace qv {

class ApplovinInterstitial : public IntersitialAdUnit {
 public:
  void Initialize(const std::string& id) override;
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placementName) override;
  bool HasInterstitial(bool doRequest) override;

  // Seconds before the retry after `failures` failed loads in a row: 2^min(6, failures).
  static float RetryDelay(int failures);

 private:
  std::atomic<int> retryAttempt{0};
};

}  // namespace qv
