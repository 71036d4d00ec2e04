/*
 * BeginShow arms one payment and PayReward spends it.
 */
#include "monetization/ads/RewardedAdUnit.h"

#include "monetization/dispatcher/ThreadDispatcher.h"

namespace qv {

void RewardedAdUnit::BeginShow(const std::string& placement, std::function<void()> callback) {
  placementName.Set(placement);
  onRewardComplete.Set(std::move(callback));
  // Cleared last, so a reward event that gets past the flag finds this show's callback.
  rewardPaid.store(false);
}

void RewardedAdUnit::PayReward() {
  // Starts true: nothing pays before a show.
  if (rewardPaid.exchange(true)) return;
  std::function<void()> callback = onRewardComplete.Get();
  if (!callback) return;
  ThreadDispatcher::Enqueue(std::move(callback));
}

}  // namespace qv
