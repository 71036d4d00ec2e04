/*
 * Keeps a rewarded ad in stock and passes the SDK's reward event on to the base class.
 * ShowRewarded hands placement and callback to BeginShow, the reward event calls PayReward, and
 * the hidden event loads the next ad. requestAdOnFail is a single retry permit: a failed load
 * spends it, and HasRewarded restores it when it finds an ad ready.
 */
#include "monetization/ads/applovin/ApplovinRewarded.h"

#include "monetization/ads/AdPlatforms.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/delayed/DelayedActionManager.h"
#include "monetization/dispatcher/ThreadDispatcher.h"
#include "sdk/max/MaxSdkCallbacks.h"

namespace qv {

void ApplovinRewarded::Initialize(const std::string& id) {
  adUnitId.Set(id);
  if (id.empty()) return;
  auto& events = max::MaxSdkCallbacks::Rewarded();
  events.OnAdLoadFailedEvent.Add([this](const std::string& unit, const max::ErrorInfo&) {
    // The unit is compared first, so another unit's failure cannot spend the permit. Example: the
    // first failure schedules a load 2 s later; if that fails too, the exchange returns false and
    // the chain ends.
    if (unit != AdUnitId() || !requestAdOnFail.exchange(false)) return;
    // The delayed actions belong to the main thread: the retry is scheduled from there.
    ThreadDispatcher::Enqueue([this] { DelayedActionManager::Add([this] { LoadRewarded(); }, kRetrySeconds, true); });
  });
  events.OnAdHiddenEvent.Add([this](const std::string& unit, const max::AdInfo&) {
    if (unit == AdUnitId()) LoadRewarded();
  });
  events.OnAdReceivedRewardEvent.Add([this](const std::string& unit, const max::Reward&, const max::AdInfo&) {
    if (unit == AdUnitId()) PayReward();
  });
  events.OnAdRevenuePaidEvent.Add([this](const std::string& unit, const max::AdInfo& info) {
    if (unit != AdUnitId()) return;
    AdsManager::ReportRevenue({AdFormat::Rewarded, AdPlatforms::APPLOVIN, info.NetworkName, info.AdUnitIdentifier,
                               info.Revenue, "USD", placementName.Get()});
  });
  LoadRewarded();
}

void ApplovinRewarded::LoadRewarded() {
  if (!IsAdUnitEmpty()) max::MaxSdk::LoadRewardedAd(AdUnitId());
}

void ApplovinRewarded::ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) {
  // Comes before the SDK call, so that the show's placement and callback are in place when its
  // reward and revenue events arrive.
  BeginShow(placement, std::move(onRewardedCallback));
  max::MaxSdk::ShowRewardedAd(AdUnitId(), placement);
}

bool ApplovinRewarded::HasRewarded(bool doRequest) {
  if (IsAdUnitEmpty()) return false;
  if (max::MaxSdk::IsRewardedAdReady(AdUnitId())) {
    requestAdOnFail.store(true);
    return true;
  }
  // Does not depend on the retry permit, so a caller can still start a load after the automatic
  // retry has been spent.
  if (doRequest) LoadRewarded();
  return false;
}

}  // namespace qv
