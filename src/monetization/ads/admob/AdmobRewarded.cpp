/*
 * Holds one rewarded video and reloads after it closes. Showing goes through the base class:
 * BeginShow stores the callback and PayReward, called from the SDK's reward event, queues it for
 * the main thread.
 */
#include "monetization/ads/admob/AdmobRewarded.h"

#include "monetization/ads/AdsManager.h"
#include "monetization/ads/admob/AdmobRevenue.h"
#include "monetization/core/MonetizationConstants.h"

namespace qv {

void AdmobRewarded::Initialize(const std::string& id) {
  adUnitId.Set(id);
  if (!id.empty()) LoadRewarded();
}

bool AdmobRewarded::HasRewarded(bool) {
  if (IsAdUnitEmpty()) return false;
  const auto ad = rewardedAd.Get();
  return ad && ad->CanShowAd();
}

void AdmobRewarded::ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) {
  // Must come before Show: rewardPaid is still true from the start or the last payment, and
  // PayReward would discard the reward.
  BeginShow(placement, std::move(onRewardedCallback));
  if (const auto ad = rewardedAd.Get()) ad->Show([this](admob::Reward) { PayReward(); });
}

void AdmobRewarded::LoadRewarded() {
  if (IsAdUnitEmpty()) return;
  // The request reads the stored consent: built on the main thread.
  AdsManager::OnMainThread([this] {
    if (const auto held = rewardedAd.Get()) held->Destroy();
    // HasRewarded answers false from here until a load succeeds.
    rewardedAd.Set(nullptr);
    admob::RewardedAd::Load(AdUnitId(), MonetizationConstants::CreateAdRequest(),
                            [this](std::shared_ptr<admob::RewardedAd> ad, const admob::LoadAdError* error) {
                              if (!ad || error) return;
                              rewardedAd.Set(ad);
                              ad->OnAdPaid.Add([this](const admob::AdValue& value) {
                                AdsManager::ReportRevenue(
                                    AdmobRevenue(AdFormat::Rewarded, AdUnitId(), value, placementName.Get()));
                              });
                              // Closing just fetches the next video and pays nothing, so a video
                              // abandoned early gives no reward.
                              ad->OnAdFullScreenContentClosed.Add([this] { LoadRewarded(); });
                            });
  });
}

}  // namespace qv
