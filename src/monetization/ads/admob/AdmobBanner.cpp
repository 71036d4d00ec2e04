/*
 * Runs the banner from request to display. HasBanner starts the load, the main thread builds a
 * fresh view, and the SDK's load event then shows or hides it according to the manager's wanted
 * state. isLoading guards against overlapping loads, and hasBanner records that a load succeeded,
 * so later queries do not request another one.
 */
#include "monetization/ads/admob/AdmobBanner.h"

#include "monetization/ads/AdsManager.h"
#include "monetization/ads/admob/AdmobRevenue.h"
#include "monetization/core/MonetizationConstants.h"
#include "monetization/logger/Message.h"

namespace qv {

admob::AdPosition AdmobBanner::AdmobPosition(BannerPosition position) {
  switch (position) {
    case BannerPosition::Top: return admob::AdPosition::Top;
    case BannerPosition::TopLeft: return admob::AdPosition::TopLeft;
    case BannerPosition::TopRight: return admob::AdPosition::TopRight;
    case BannerPosition::Bottom: return admob::AdPosition::Bottom;
    case BannerPosition::BottomLeft: return admob::AdPosition::BottomLeft;
    case BannerPosition::BottomRight: return admob::AdPosition::BottomRight;
    case BannerPosition::Center: return admob::AdPosition::Center;
    // A position without a case above falls back to the bottom edge.
    default: return admob::AdPosition::Bottom;
  }
}

void AdmobBanner::Initialize(const std::string& id) { adUnitId.Set(id); }

bool AdmobBanner::HasBanner() {
  if (hasBanner.load()) return bannerView.Get() != nullptr;
  // Answers false even though a load has begun; the banner appears later through the loaded event.
  LoadBanner();
  return false;
}

void AdmobBanner::LoadBanner() {
  if (IsAdUnitEmpty()) return;
  // Claims the load atomically; the flag is given back by the loaded or the failed event.
  if (isLoading.exchange(true)) {
    Message::LogWarning(Tag::Admob, "Banner is already loading");
    return;
  }
  // The request reads the stored consent: built on the main thread.
  AdsManager::OnMainThread([this] {
    const BannerInfo info = bannerInfo.Get();
    const admob::AdSize size =
        info.bannerSize == BannerSize::Simple_320x50
            ? admob::AdSize::Banner()
            : admob::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(admob::AdSize::FullWidth);
    // The old view is destroyed before its replacement exists, so two banners never share the
    // screen.
    if (const auto old = bannerView.Get()) old->Destroy();
    auto view = admob::BannerView::Create(AdUnitId(), size, AdmobPosition(info.BannerPosition));
    // Handlers go on before LoadAd, so a quick answer from the SDK is not missed.
    Subscribe(*view);
    bannerView.Set(view);
    view->LoadAd(MonetizationConstants::CreateAdRequest());
    Message::Log(Tag::Admob, "Banner is loading");
  });
}

void AdmobBanner::Subscribe(admob::BannerView& view) {
  view.OnBannerAdLoadFailed.Add([this](const admob::LoadAdError& error) {
    isLoading.store(false);
    hasBanner.store(false);
    _isBannerActive.store(false);
    Message::LogError(Tag::Admob, "Banner failed to load : " + error.GetMessage());
  });
  view.OnBannerAdLoaded.Add([this] {
    isLoading.store(false);
    hasBanner.store(true);
    _isBannerActive.store(true);
    Message::Log(Tag::Admob, "Banner ad loaded");
    // The wish may have changed while the ad was loading, so it is read now. A new view can appear
    // by itself once loaded, hence the explicit hide in the other branch.
    if (AdsManager::BannerStatus()) {
      AdsManager::ShowBanner();
    } else {
      HideBanner();
    }
  });
  // A click usually leaves the app; pushing the timer keeps an app-open ad from greeting the
  // player on return.
  view.OnAdClicked.Add([] { AdsManager::ExtendAppOpenTime(); });
  view.OnAdPaid.Add([this](const admob::AdValue& value) {
    // A value of 2500 micros is reported as 0.0025.
    AdsManager::ReportRevenue(AdmobRevenue(AdFormat::Banner, AdUnitId(), value, "none"));
  });
}

void AdmobBanner::ShowBanner() {
  if (const auto view = bannerView.Get()) view->Show();
  _isBannerActive.store(true);
  Message::Log(Tag::Admob, "Banner is showing");
}

void AdmobBanner::HideBanner() {
  _isBannerActive.store(false);
  if (const auto view = bannerView.Get()) view->Hide();
  Message::Log(Tag::Admob, "Banner is hidden");
}

void AdmobBanner::DestroyBanner() {
  if (const auto view = bannerView.Get()) view->Destroy();
  bannerView.Set(nullptr);
  // With this cleared, the next HasBanner call requests a new view.
  hasBanner.store(false);
  _isBannerActive.store(false);
  Message::Log(Tag::Admob, "Banner is destroyed");
}

}  // namespace qv
