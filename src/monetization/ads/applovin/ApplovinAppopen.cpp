#include "monetization/ads/applovin/ApplovinAppopen.h"

#include "monetization/ads/AdPlatforms.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/AppOpenPlacements.h"
#include "monetization/logger/Message.h"
#include "sdk/max/MaxSdkCallbacks.h"

namespace qv {

void ApplovinAppopen::Initialize(const std::string& id) {
  adUnitId.Set(id);
  if (id.empty()) return;
  auto& events = max::MaxSdkCallbacks::AppOpen();
  events.OnAdLoadedEvent.Add([this](const std::string& unit, const max::AdInfo&) {
    if (unit != AdUnitId() || !showAppOpenOnLoad.load()) return;
    AdsManager::ShowAppOpenOnLoad(false);
    AdsManager::ExtendAppOpenTime();
    ShowAppOpen(placements::AppOpenOnFirstLoad);
  });
  events.OnAdDisplayedEvent.Add([this](const std::string& unit, const max::AdInfo&) {
    if (unit == AdUnitId()) isAppOpenVisible.store(true);
  });
  events.OnAdHiddenEvent.Add([this](const std::string& unit, const max::AdInfo&) {
    if (unit != AdUnitId()) return;
    Message::Log(Tag::Applovin, "Appopen Closed");
    AdsManager::ResumeAllBanners();
    isAppOpenVisible.store(false);
    LoadAppOpen();
  });
  events.OnAdRevenuePaidEvent.Add([this](const std::string& unit, const max::AdInfo& info) {
    if (unit != AdUnitId()) return;
    AdsManager::ReportRevenue({AdFormat::AppOpen, AdPlatforms::APPLOVIN, info.NetworkName, info.AdUnitIdentifier,
                               info.Revenue, "USD", placementName.Get()});
  });
  LoadAppOpen();
}

void ApplovinAppopen::LoadAppOpen() {
  if (!IsAdUnitEmpty() && !isAppOpenVisible.load()) max::MaxSdk::LoadAppOpenAd(AdUnitId());
}

void ApplovinAppopen::ShowAppOpen(const std::string& placement) {
  placementName.Set(placement);
  AdsManager::HideAllBanners();
  max::MaxSdk::ShowAppOpenAd(AdUnitId(), placement);
  Message::Log(Tag::Applovin, "Appopen Showed: " + placement);
}

bool ApplovinAppopen::HasAppOpen(bool doRequest) {
  if (IsAdUnitEmpty() || isAppOpenVisible.load()) return false;
  const bool ready = max::MaxSdk::IsAppOpenAdReady(AdUnitId());
  // The request only helps a later call: this one still answers with the readiness read before it.
  if (!ready && doRequest) LoadAppOpen();
  return ready;
}

}  // namespace qv
