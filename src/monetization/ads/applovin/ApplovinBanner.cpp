/*
 * Keeps one MAX banner view and mirrors its state in flags that SDK events and game calls both
 * touch. Initialize adds the handlers, then creates the view; the load events settle isLoading and
 * hasBanner and switch the auto refresh. Whether a loaded banner appears is decided through
 * AdsManager, which may choose another unit, so the load handler calls the manager's ShowBanner
 * and not its own. ShowBanner and HideBanner here only switch the view and _isBannerActive.
 */
#include "monetization/ads/applovin/ApplovinBanner.h"

#include "monetization/ads/AdPlatforms.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/applovin/ApplovinPositions.h"
#include "monetization/logger/Message.h"
#include "sdk/max/MaxSdkCallbacks.h"

namespace qv {

void ApplovinBanner::Initialize(const std::string& id) {
  adUnitId.Set(id);
  auto& events = max::MaxSdkCallbacks::Banner();
  events.OnAdLoadedEvent.Add([this](const std::string& unit, const max::AdInfo&) {
    if (unit != AdUnitId()) return;
    isLoading.store(false);
    hasBanner.store(true);
    Message::Log(Tag::Applovin, "BANNER IS LOADED");
    SetAutoRefresh(AutoRefresh::Enabled);
    // BannerStatus is read when the load ends, not when it began, so a banner the game stopped
    // wanting in the meantime stays hidden.
    if (AdsManager::BannerStatus()) {
      AdsManager::ShowBanner();
    } else {
      HideBanner();
    }
  });
  events.OnAdLoadFailedEvent.Add([this](const std::string& unit, const max::ErrorInfo& error) {
    if (unit != AdUnitId()) return;
    // The flags are cleared before the manager is called below, so it finds this unit without a
    // banner, and a LoadBanner made from there is not turned away as already loading.
    isLoading.store(false);
    hasBanner.store(false);
    _isBannerActive.store(false);
    SetAutoRefresh(AutoRefresh::Disabled);
    max::MaxSdk::HideBanner(AdUnitId());
    Message::LogError(Tag::Applovin, "BANNER FAILED TO LOAD : " + error.Message);
    if (AdsManager::BannerStatus()) AdsManager::ShowBanner();
  });
  events.OnAdClickedEvent.Add([this](const std::string& unit, const max::AdInfo&) {
    if (unit == AdUnitId()) AdsManager::ExtendAppOpenTime();
  });
  events.OnAdRevenuePaidEvent.Add([this](const std::string& unit, const max::AdInfo& info) {
    if (unit != AdUnitId()) return;
    AdsManager::ReportRevenue(
        {AdFormat::Banner, AdPlatforms::APPLOVIN, info.NetworkName, info.AdUnitIdentifier, info.Revenue, "USD", "adaptive"});
  });

  const BannerInfo info = bannerInfo.Get();
  max::MaxSdk::CreateBanner(id, ApplovinPosition(info.BannerPosition));
  if (info.bannerSize == BannerSize::Simple_320x50) {
    max::MaxSdk::SetBannerWidth(id, 320);
  } else {
    max::MaxSdk::SetBannerExtraParameter(id, "adaptive_banner", "true");
  }
  SetAutoRefresh(AutoRefresh::Enabled);
  Message::Log(Tag::Applovin, std::string("BANNER IS CREATED & LOADING, SIZE : ") +
                                  (info.bannerSize == BannerSize::Simple_320x50 ? "Simple_320x50" : "Adaptive") +
                                  ", Position : " + std::string(BannerPositionNames()[static_cast<size_t>(info.BannerPosition)]));
  // Creating the view already starts a load, so the flag is raised without LoadBanner. Until the
  // first load event clears it, LoadBanner only logs its warning.
  isLoading.store(true);
}

void ApplovinBanner::SetAutoRefresh(AutoRefresh status) {
  // exchange stores the new state and returns the old one, so a repeated state neither logs nor
  // reaches the SDK. Example: NotSet to Enabled starts the refresh, a second Enabled returns here,
  // and Disabled then stops it.
  if (refreshStatus.exchange(status) == status) return;
  Message::LogWarning(Tag::Applovin, std::string("BANNER REFRESH : ") + (status == AutoRefresh::Enabled ? "Enabled" : "Disabled"));
  if (status == AutoRefresh::Enabled) {
    max::MaxSdk::StartBannerAutoRefresh(AdUnitId());
  } else {
    max::MaxSdk::StopBannerAutoRefresh(AdUnitId());
  }
}

// Asking also requests: without a banner each call tries to start a load, and isLoading keeps
// repeated calls from stacking up requests.
bool ApplovinBanner::HasBanner() {
  if (!hasBanner.load()) LoadBanner();
  return hasBanner.load();
}

void ApplovinBanner::LoadBanner() {
  if (IsAdUnitEmpty()) return;
  // Test and set in one atomic step: of two threads arriving together, one gets false and loads,
  // the other gets true and leaves.
  if (isLoading.exchange(true)) {
    Message::LogWarning(Tag::Applovin, "BANNER IS ALREADY LOADING");
    return;
  }
  Message::LogWarning(Tag::Applovin, "BANNER IS LOADING");
  max::MaxSdk::LoadBanner(AdUnitId());
}

void ApplovinBanner::ShowBanner() {
  Message::Log(Tag::Applovin, "BANNER IS SHOWING");
  _isBannerActive.store(true);
  max::MaxSdk::ShowBanner(AdUnitId());
}

void ApplovinBanner::HideBanner() {
  Message::Log(Tag::Applovin, "BANNER IS HIDDEN");
  _isBannerActive.store(false);
  max::MaxSdk::HideBanner(AdUnitId());
}

void ApplovinBanner::DestroyBanner() {
  Message::Log(Tag::Applovin, "BANNER IS DESTROYED");
  _isBannerActive.store(false);
  // hasBanner keeps its value, so a banner that was loaded still counts as available and can be
  // shown again without a new load.
  max::MaxSdk::HideBanner(AdUnitId());
}

}  // namespace qv
