/*
 * Keeps an interstitial in stock by answering each SDK event with the next load: a close loads at
 * once, a failure loads after a growing delay. Initialize adds the handlers before the first
 * request, so its result is handled as well. retryAttempt links the handlers: failures raise it, a
 * successful load resets it. An empty id leaves the unit without handlers, and its load and
 * readiness calls then do nothing.
 */
#include "monetization/ads/applovin/ApplovinInterstitial.h"

#include <algorithm>

#include "monetization/ads/AdPlatforms.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/delayed/DelayedActionManager.h"
#include "monetization/dispatcher/ThreadDispatcher.h"
#include "sdk/max/MaxSdkCallbacks.h"

namespace qv {

// Examples: 1 failure gives 2, 3 give 8, and 6 or 9 both give 64. The cap also keeps the shift
// inside the range of int however long the failures last.
float ApplovinInterstitial::RetryDelay(int failures) { return static_cast<float>(1 << std::min(6, failures)); }

void ApplovinInterstitial::Initialize(const std::string& id) {
  adUnitId.Set(id);
  if (id.empty()) return;
  auto& events = max::MaxSdkCallbacks::Interstitial();
  events.OnAdLoadedEvent.Add([this](const std::string& unit, const max::AdInfo&) {
    if (unit == AdUnitId()) retryAttempt.store(0);
  });
  events.OnAdLoadFailedEvent.Add([this](const std::string& unit, const max::ErrorInfo&) {
    if (unit != AdUnitId()) return;
    // The increment comes first, so the first failure passes 1 and waits 2 s, not 1 s.
    const float delay = RetryDelay(++retryAttempt);
    // The delayed actions belong to the main thread: the retry is scheduled from there.
    ThreadDispatcher::Enqueue([this, delay] { DelayedActionManager::Add([this] { LoadInterstitial(); }, delay, true); });
  });
  events.OnAdHiddenEvent.Add([this](const std::string& unit, const max::AdInfo&) {
    if (unit == AdUnitId()) LoadInterstitial();
  });
  events.OnAdRevenuePaidEvent.Add([this](const std::string& unit, const max::AdInfo& info) {
    if (unit != AdUnitId()) return;
    AdsManager::ReportRevenue({AdFormat::Interstitial, AdPlatforms::APPLOVIN, info.NetworkName, info.AdUnitIdentifier,
                               info.Revenue, "USD", placementName.Get()});
  });
  LoadInterstitial();
}

void ApplovinInterstitial::LoadInterstitial() {
  if (!IsAdUnitEmpty()) max::MaxSdk::LoadInterstitial(AdUnitId());
}

void ApplovinInterstitial::ShowInterstitial(const std::string& placement) {
  // Stored before the show because the revenue event carries no placement here; its handler reads
  // this value later.
  placementName.Set(placement);
  max::MaxSdk::ShowInterstitial(AdUnitId(), placement);
}

bool ApplovinInterstitial::HasInterstitial(bool doRequest) {
  if (IsAdUnitEmpty()) return false;
  const bool ready = max::MaxSdk::IsInterstitialReady(AdUnitId());
  if (!ready && doRequest) LoadInterstitial();
  return ready;
}

}  // namespace qv
