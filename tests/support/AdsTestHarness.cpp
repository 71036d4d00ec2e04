/*
 * Builds an ads-only runtime for tests and takes it down again. The constructor fixes the device
 * conditions and ad profiles first, then creates the harness, stores the preferences and runs one
 * frame; Start then initializes AdsManager and steps the clock. Revenue flows from the manager's
 * observer into a mutex-guarded list that Revenues reads.
 */
#include "support/AdsTestHarness.h"

#include "engine/core/World.h"
#include "engine/device/Reachability.h"
#include "engine/device/SystemInfo.h"
#include "engine/resource/FileLocations.h"
#include "engine/resource/Resources.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/core/MonetizationInitializeOnLoad.h"
#include "monetization/core/MonetizationPreferences.h"
#include "monetization/core/MonetizationRunner.h"
#include "sdk/adsim/AdProfile.h"
#include "sdk/adsim/SdkWorker.h"
#include "sdk/android/PlatformOverlay.h"

namespace qv::test {

AdsTestHarness::AdsTestHarness() : AdsTestHarness(Options{}) {}

AdsTestHarness::AdsTestHarness(Options options) {
  Resources::setDataRoots({FileLocations::current().data().string()});
  Reachability::setOverride(NetworkReachability::ViaLocalAreaNetwork);
  SystemInfo::overrideSystemMemorySize(4096);
  MonetizationInitializeOnLoad::ResetForLaunch();
  android::PlatformOverlay::clear();
  sdk::AdProfiles::reset();
  for (const char* network : {"max", "admob"}) {
    // auto makes a local copy, so the edited latencies take effect only through the set call
    // below.
    auto profile = sdk::AdProfiles::get(network);
    for (auto& format : profile.formats) format.loadSeconds = options.loadSeconds;
    sdk::AdProfiles::set(network, profile);
  }
  HarnessDef def;
  def.onLaunch = [](Harness& h) { h.world().create("MonetizationObject").addComponent<MonetizationRunner>(); };
  harness = std::make_unique<Harness>(def);
  sdk::SdkWorker::frame(0);
  // Both preferences are stored before the first stepped frame, so code running in that frame
  // already sees the chosen launch count and consent.
  MonetizationPreferences::SessionCount.Set(options.sessionCount);
  MonetizationPreferences::HasUserConsent.Set(options.hasUserConsent);
  harness->stepFrames(1);
  // The observer captures this, so it must be removed before the object goes away. The lock keeps
  // an append from overlapping a read in Revenues.
  AdsManager::SetRevenueObserver([this](const AdRevenueInfo& info) {
    std::lock_guard lock(mutex);
    revenues.push_back(info);
  });
}

AdsTestHarness::~AdsTestHarness() {
  // Removed first, so that nothing during the shutdown below can call into a harness that is being
  // destroyed.
  AdsManager::SetRevenueObserver(nullptr);
  MonetizationInitializeOnLoad::ResetForLaunch();
  harness->quit();
  sdk::AdProfiles::reset();
  Reachability::clearOverride();
  SystemInfo::clearOverrides();
  Resources::reset();
}

AdUnitsConfiguration AdsTestHarness::Config() {
  AdUnitsConfiguration c;
  c.ShowAppopenOnLoad = false;
  c.BannerSettings.BannerPosition = BannerPosition::Bottom;
  c.Applovin.AppKey = "max-key";
  c.Admob.AppKey = "admob-app";
  const AdFormat formats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner, AdFormat::MRec};
  for (AdFormat f : formats) {
    // The enum's number makes each unit id unique within its network and the same on every run: a
    // format with value 2 gets max-2 and ca-app-pub-1/2.
    const std::string n = std::to_string(static_cast<int>(f));
    c.Applovin.AdUnitsInfo.push_back({f, "max-" + n});
    c.Admob.AdUnitsInfo.push_back({f, "ca-app-pub-1/" + n});
  }
  return c;
}

void AdsTestHarness::Start(const AdUnitsConfiguration& config) {
  AdsManager::Initialize(config);
  harness->stepSeconds(1.1);
}

// Returns a copy taken under the lock, so the caller can iterate while further revenue arrives.
std::vector<AdRevenueInfo> AdsTestHarness::Revenues() {
  std::lock_guard lock(mutex);
  return revenues;
}

}  // namespace qv::test
