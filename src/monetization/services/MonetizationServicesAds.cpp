/*
 * Passes each ad request from game code straight to AdsManager and keeps nothing itself, so
 * readiness, timing and placement handling are all decided there.
 */
#include "monetization/services/MonetizationServicesAds.h"

#include "monetization/ads/AdsManager.h"

namespace qv {

void MonetizationServices::Ads::ShowBanner() { AdsManager::ShowBanner(); }
void MonetizationServices::Ads::HideBanner() { AdsManager::HideBanner(); }
void MonetizationServices::Ads::DestroyBanner() { AdsManager::DestroyBanner(); }
void MonetizationServices::Ads::ShowMRec() { AdsManager::ShowMRec(); }
void MonetizationServices::Ads::HideMRec() { AdsManager::HideMRec(); }
void MonetizationServices::Ads::DestroyMRec() { AdsManager::DestroyMRec(); }
bool MonetizationServices::Ads::HasInterstitial() { return AdsManager::HasInterstitial(); }
void MonetizationServices::Ads::ShowInterstitial(const std::string& placementName) {
  AdsManager::ShowInterstitial(placementName);
}
void MonetizationServices::Ads::ExtendInterstitialTime() { AdsManager::ExtendInterstitialTime(); }
bool MonetizationServices::Ads::HasRewarded() { return AdsManager::HasRewardedAd(); }
void MonetizationServices::Ads::ShowRewarded(std::function<void()> onRewarded, const std::string& placementName) {
  // The two signatures order their arguments differently: the callback comes first here, the
  // placement name first in AdsManager. The callback is moved because this function has no further
  // use for it.
  AdsManager::ShowRewarded(placementName, std::move(onRewarded));
}
void MonetizationServices::Ads::ExtendAppOpenTime() { AdsManager::ExtendAppOpenTime(); }

}  // namespace qv
