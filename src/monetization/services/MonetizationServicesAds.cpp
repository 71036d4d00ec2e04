#include "monetization/services/MonetizationServicesAds.h"

namespace qv {

// No ads manager in the build yet: these calls have no target.
void MonetizationServices::Ads::ShowBanner() {}
void MonetizationServices::Ads::HideBanner() {}
void MonetizationServices::Ads::DestroyBanner() {}
void MonetizationServices::Ads::ShowMRec() {}
void MonetizationServices::Ads::HideMRec() {}
void MonetizationServices::Ads::DestroyMRec() {}
bool MonetizationServices::Ads::HasInterstitial() { return false; }
void MonetizationServices::Ads::ShowInterstitial(const std::string&) {}
void MonetizationServices::Ads::ExtendInterstitialTime() {}
bool MonetizationServices::Ads::HasRewarded() { return false; }
void MonetizationServices::Ads::ShowRewarded(std::function<void()>, const std::string&) {}
void MonetizationServices::Ads::ExtendAppOpenTime() {}

}  // namespace qv
