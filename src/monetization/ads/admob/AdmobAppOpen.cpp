#include "monetization/ads/admob/AdmobAppOpen.h"

#include "monetization/ads/AdsManager.h"
#include "monetization/ads/AppOpenPlacements.h"
#include "monetization/ads/admob/AdmobRevenue.h"
#include "monetization/core/MonetizationConstants.h"
#include "monetization/logger/Message.h"

namespace qv {

void AdmobAppOpen::Initialize(const std::string& id) {
  adUnitId.Set(id);
  if (!id.empty()) LoadAppOpen();
}

bool AdmobAppOpen::HasAppOpen(bool doRequest) {
  if (IsAdUnitEmpty() || isAppOpenVisible.load() || isLoadingAd.load()) return false;
  const auto ad = appOpenAd.Get();
  if (ad && ad->CanShowAd()) return true;
  if (doRequest) LoadAppOpen();
  return false;
}

void AdmobAppOpen::ShowAppOpen(const std::string& placement) {
  placementName.Set(placement);
  Message::Log(Tag::Admob, "Appopen Showed: " + placement);
  AdsManager::HideAllBanners();
  if (const auto ad = appOpenAd.Get()) ad->Show();
}

void AdmobAppOpen::Drop() {
  if (const auto held = appOpenAd.Get()) held->Destroy();
  appOpenAd.Set(nullptr);
  isAppOpenVisible.store(false);
}

void AdmobAppOpen::LoadAppOpen() {
  // The exchange comes last, so a call turned away by the earlier tests does not claim the loading
  // flag.
  if (IsAdUnitEmpty() || isAppOpenVisible.load() || isLoadingAd.exchange(true)) return;
  // The request reads the stored consent: built on the main thread.
  AdsManager::OnMainThread([this] {
    if (const auto held = appOpenAd.Get()) held->Destroy();
    appOpenAd.Set(nullptr);
    admob::AppOpenAd::Load(AdUnitId(), MonetizationConstants::CreateAdRequest(),
                           [this](std::shared_ptr<admob::AppOpenAd> ad, const admob::LoadAdError* error) {
                             // Released before the outcome is examined, so after a failure the
                             // next request can load again.
                             isLoadingAd.store(false);
                             if (!ad || error) {
                               Drop();
                               return;
                             }
                             OnLoaded(std::move(ad));
                           });
  });
}

void AdmobAppOpen::OnLoaded(std::shared_ptr<admob::AppOpenAd> ad) {
  appOpenAd.Set(ad);
  ad->OnAdFullScreenContentOpened.Add([this] { isAppOpenVisible.store(true); });
  ad->OnAdFullScreenContentClosed.Add([this] {
    Message::Log(Tag::Admob, "Appopen Closed");
    AdsManager::ResumeAllBanners();
    Drop();
    LoadAppOpen();
  });
  ad->OnAdFullScreenContentFailed.Add([this](const admob::AdError&) { Drop(); });
  ad->OnAdPaid.Add([this](const admob::AdValue& value) {
    AdsManager::ReportRevenue(AdmobRevenue(AdFormat::AppOpen, AdUnitId(), value, placementName.Get()));
  });
  if (!showAppOpenOnLoad.load()) return;
  AdsManager::ShowAppOpenOnLoad(false);
  AdsManager::ExtendAppOpenTime();
  ShowAppOpen(placements::AppOpenOnFirstLoad);
}

}  // namespace qv
