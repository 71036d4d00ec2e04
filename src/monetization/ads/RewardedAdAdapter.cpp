/*
 * Links a scene button to the ads manager: both overloads meet in one ShowRewarded request whose
 * reward callback fires the scene handlers first.
 */
#include "monetization/ads/RewardedAdAdapter.h"

#include "monetization/ads/AdsManager.h"

namespace qv {

void RewardedAdAdapter::describe(OpTable<RewardedAdAdapter>& ops) {
  ops.add("CallRewardedAd", static_cast<void (RewardedAdAdapter::*)()>(&RewardedAdAdapter::CallRewardedAd));
}

void RewardedAdAdapter::CallRewardedAd() { CallRewardedAd(PlacementName, nullptr); }

void RewardedAdAdapter::CallRewardedAd(const std::string& placement, std::function<void()> onComplete) {
  // The reward can arrive after the button is gone; its handlers are then skipped, but onComplete
  // still runs.
  Ref<RewardedAdAdapter> self(*this);
  AdsManager::ShowRewarded(placement, [self, onComplete = std::move(onComplete)] {
    if (auto* adapter = self.get()) adapter->OnRewardComplete.invokeAs("RewardedAdAdapter");
    if (onComplete) onComplete();
  });
}

}  // namespace qv
