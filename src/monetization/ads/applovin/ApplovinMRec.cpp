/*
 * Creates, shows and removes one MAX medium-rectangle view, with two flags for its life: isCreated
 * says the view was requested, isLoaded that it holds an ad. Initialize adds the handlers and
 * creates the view at once; load events then set isLoaded and show or hide it by AdsManager's
 * MRecStatus. After DestroyMRec both flags are down, and the next HasMRec or LoadMRec starts again
 * with a new view. The handlers stay registered throughout, so they serve the new view too.
 */
#include "monetization/ads/applovin/ApplovinMRec.h"

#include "monetization/ads/AdPlatforms.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/applovin/ApplovinPositions.h"
#include "sdk/max/MaxSdkCallbacks.h"

namespace qv {

void ApplovinMRec::Initialize(const std::string& id) {
  adUnitId.Set(id);
  if (id.empty()) return;
  auto& events = max::MaxSdkCallbacks::MRec();
  events.OnAdLoadedEvent.Add([this](const std::string& unit, const max::AdInfo&) {
    if (unit != AdUnitId()) return;
    isLoaded.store(true);
    if (AdsManager::MRecStatus()) {
      ShowMRec();
    } else {
      HideMRec();
    }
  });
  events.OnAdLoadFailedEvent.Add([this](const std::string& unit, const max::ErrorInfo&) {
    if (unit != AdUnitId()) return;
    isLoaded.store(false);
    HideMRec();
  });
  events.OnAdClickedEvent.Add([this](const std::string& unit, const max::AdInfo&) {
    if (unit == AdUnitId()) AdsManager::ExtendAppOpenTime();
  });
  events.OnAdRevenuePaidEvent.Add([this](const std::string& unit, const max::AdInfo& info) {
    if (unit != AdUnitId()) return;
    AdsManager::ReportRevenue(
        {AdFormat::MRec, AdPlatforms::APPLOVIN, info.NetworkName, info.AdUnitIdentifier, info.Revenue, "USD", "none"});
  });
  LoadMRec();
}

void ApplovinMRec::LoadMRec() {
  // The exchange claims the creation, so repeated or simultaneous calls create one view. The empty
  // id is tested first and leaves isCreated false.
  if (IsAdUnitEmpty() || isCreated.exchange(true)) return;
  const BannerInfo info = bannerInfo.Get();
  if (info.MrecPosition == BannerPosition::Custom) {
    max::MaxSdk::CreateMRec(AdUnitId(), info.MrecCustomPosition.x, info.MrecCustomPosition.y);
  } else {
    max::MaxSdk::CreateMRec(AdUnitId(), ApplovinPosition(info.MrecPosition));
  }
  max::MaxSdk::StartMRecAutoRefresh(AdUnitId());
}

bool ApplovinMRec::HasMRec() {
  if (IsAdUnitEmpty()) return false;
  // A view that exists but holds no ad gives false without a new request; further loading is left
  // to its auto refresh.
  if (isCreated.load()) return isLoaded.load();
  LoadMRec();
  return false;
}

void ApplovinMRec::ShowMRec() { max::MaxSdk::ShowMRec(AdUnitId()); }

void ApplovinMRec::HideMRec() {
  // Without a created view there is nothing to hide, so the call is dropped before it reaches the
  // SDK.
  if (isCreated.load()) max::MaxSdk::HideMRec(AdUnitId());
}

void ApplovinMRec::DestroyMRec() {
  if (isCreated.load()) {
    max::MaxSdk::StopMRecAutoRefresh(AdUnitId());
    max::MaxSdk::DestroyMRec(AdUnitId());
  }
  isLoaded.store(false);
  // Cleared last: HideMRec and LoadMRec test this flag, and once it is false LoadMRec may create a
  // view again.
  isCreated.store(false);
}

}  // namespace qv
