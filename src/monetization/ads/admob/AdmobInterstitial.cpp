/*
 * Holds one interstitial and replaces it after use. Initialize starts the first load,
 * ShowInterstitial presents the held ad, and its closed event calls LoadInterstitial again. Loads
 * are issued on the main thread, while their results arrive in SDK callbacks.
 */
#include "monetization/ads/admob/AdmobInterstitial.h"

#include "monetization/ads/AdsManager.h"
#include "monetization/ads/admob/AdmobRevenue.h"
#include "monetization/core/MonetizationConstants.h"

namespace qv {

void AdmobInterstitial::Initialize(const std::string& id) {
  adUnitId.Set(id);
  if (!id.empty()) LoadInterstitial();
}

bool AdmobInterstitial::HasInterstitial(bool) {
  if (IsAdUnitEmpty()) return false;
  const auto ad = interstitialAd.Get();
  // Holding an ad is not enough: the SDK must also say it can still be shown.
  return ad && ad->CanShowAd();
}

void AdmobInterstitial::ShowInterstitial(const std::string& placement) {
  placementName.Set(placement);
  if (const auto ad = interstitialAd.Get()) ad->Show();
}

void AdmobInterstitial::LoadInterstitial() {
  if (IsAdUnitEmpty()) return;
  // The request reads the stored consent: built on the main thread.
  AdsManager::OnMainThread([this] {
    if (const auto held = interstitialAd.Get()) held->Destroy();
    // Emptied before the request, so HasInterstitial answers false until the new ad arrives.
    interstitialAd.Set(nullptr);
    admob::InterstitialAd::Load(AdUnitId(), MonetizationConstants::CreateAdRequest(),
                                [this](std::shared_ptr<admob::InterstitialAd> ad, const admob::LoadAdError* error) {
                                  if (!ad || error) return;
                                  interstitialAd.Set(ad);
                                  // Handlers belong to the ad object, so they are attached anew
                                  // after each successful load; the placement is read when the
                                  // event fires.
                                  ad->OnAdPaid.Add([this](const admob::AdValue& value) {
                                    AdsManager::ReportRevenue(
                                        AdmobRevenue(AdFormat::Interstitial, AdUnitId(), value, placementName.Get()));
                                  });
                                  ad->OnAdFullScreenContentClosed.Add([this] { LoadInterstitial(); });
                                });
  });
}

}  // namespace qv
