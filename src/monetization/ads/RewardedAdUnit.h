#pragma once
// A rewarded unit as the ads manager sees it. The reward callback runs on the main thread, at most
// once per shown ad, and only when the network reports the reward as earned.
#include <atomic>
#include <functional>

#include "monetization/ads/AdUnit.h"

namespace qv {

class RewardedAdUnit : public AdUnit {
 public:
  AdFormat AdType() const override { return AdFormat::Rewarded; }
  virtual void LoadRewarded() = 0;
  virtual void ShowRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) = 0;
  // Whether one is ready; when not and `doRequest`, the unit may start a load.
  virtual bool HasRewarded(bool doRequest) = 0;

 protected:
  // Remembers the show's placement and callback; the next reward event may pay.
  void BeginShow(const std::string& placement, std::function<void()> callback);
  // From the SDK's reward event (any thread): queues the callback on the main thread, once per show
  // however often the network repeats the event.
  void PayReward();

  SharedValue<std::string> placementName;
  SharedValue<std::function<void()>> onRewardComplete;
  std::atomic<bool> rewardPaid{true};
};

}  // namespace qv
