#include "monetization/ads/AdsManager.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <thread>

#include "monetization/ads/AdPlatforms.h"
#include "monetization/ads/AdsConsentTarget.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/ads/AppOpenAdUnit.h"
#include "monetization/ads/AppOpenPlacements.h"
#include "monetization/ads/BannerAdUnit.h"
#include "monetization/ads/IntersitialAdUnit.h"
#include "monetization/ads/MRecAdUnit.h"
#include "monetization/ads/RewardedAdUnit.h"
#include "monetization/ads/admob/AdNetworkAdmob.h"
#include "monetization/ads/admob/AdmobAppOpen.h"
#include "monetization/ads/admob/AdmobBanner.h"
#include "monetization/ads/admob/AdmobInterstitial.h"
#include "monetization/ads/admob/AdmobRewarded.h"
#include "monetization/ads/applovin/AdNetworkAppLovin.h"
#include "monetization/ads/applovin/ApplovinAppopen.h"
#include "monetization/ads/applovin/ApplovinBanner.h"
#include "monetization/ads/applovin/ApplovinInterstitial.h"
#include "monetization/ads/applovin/ApplovinMRec.h"
#include "monetization/ads/applovin/ApplovinRewarded.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/consent/ConsentManager.h"
#include "monetization/core/MonetizationConstants.h"
#include "monetization/core/MonetizationPreferences.h"
#include "monetization/dispatcher/ThreadDispatcher.h"
#include "monetization/logger/Message.h"
#include "monetization/logger/MobileToast.h"
#include "monetization/services/MonetizationServicesAnalytics.h"
#include "monetization/services/MonetizationServicesInternet.h"

namespace qv {
namespace {

// Holds the controllers in order of priority: Initialize adds AppLovin at index 0 and AdMob at
// index 1.
std::vector<std::unique_ptr<AdNetworkController>>& networks() {
  static std::vector<std::unique_ptr<AdNetworkController>> list;
  return list;
}

std::mutex& observerMutex() {
  static std::mutex m;
  return m;
}
std::function<void(const AdRevenueInfo&)>& observer() {
  static std::function<void(const AdRevenueInfo&)> o;
  return o;
}

// Until Initialize stores an id this is the default one, which equals no running thread, so
// OnMainThread queues its action.
std::atomic<std::thread::id> g_mainThread{};

std::string twoDecimals(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// Calls `f(unit, index)` for each controller's unit of type T, initialized controllers only when
// `initializedOnly`; stops when `f` returns true.
template <class T, class F>
void eachUnit(bool initializedOnly, F&& f) {
  // A controller without a unit of type T is skipped; AdMob, for instance, is given no MRec unit.
  const auto& list = networks();
  for (size_t i = 0; i < list.size(); ++i) {
    if (initializedOnly && !list[i]->IsInitialized()) continue;
    if (T* unit = list[i]->GetAdType<T>()) {
      if (f(*unit, i)) return;
    }
  }
}

}  // namespace

void AdsManager::Initialize(const AdUnitsConfiguration& adUnits) {
  Message::Log(Tag::SDK, "Initializing Ads");
  g_mainThread.store(std::this_thread::get_id());
  flag.store(false);
  testAds.store(adUnits.TestAds);

  std::vector<std::unique_ptr<AdUnit>> applovinUnits;
  applovinUnits.push_back(std::make_unique<ApplovinInterstitial>());
  applovinUnits.push_back(std::make_unique<ApplovinRewarded>());
  applovinUnits.push_back(std::make_unique<ApplovinAppopen>());
  applovinUnits.push_back(std::make_unique<ApplovinBanner>());
  applovinUnits.push_back(std::make_unique<ApplovinMRec>());
  std::vector<std::unique_ptr<AdUnit>> admobUnits;
  admobUnits.push_back(std::make_unique<AdmobInterstitial>());
  admobUnits.push_back(std::make_unique<AdmobRewarded>());
  admobUnits.push_back(std::make_unique<AdmobAppOpen>());
  admobUnits.push_back(std::make_unique<AdmobBanner>());

  auto& list = networks();
  // A second Initialize starts afresh: the earlier controllers and their units are destroyed here.
  list.clear();
  list.push_back(std::make_unique<AdNetworkController>(AdPlatforms::APPLOVIN, std::move(applovinUnits),
                                                       std::make_unique<AdNetworkAppLovin>(), adUnits.Applovin));
  list.push_back(std::make_unique<AdNetworkController>(
      AdPlatforms::ADMOB, std::move(admobUnits), std::make_unique<AdNetworkAdmob>(),
      adUnits.TestAds ? MonetizationConstants::GetAdmobTestAds() : adUnits.Admob));

  // The banner position and the app-open arming are set before the controllers start, so the units
  // have them before their first load. No controller is initialized yet, which is why both walks
  // include uninitialized ones.
  SetBannersPosition(adUnits.BannerSettings);
  ShowAppOpenOnLoad(adUnits.ShowAppopenOnLoad);
  ConsentManager::SetAdsTarget(&AdsConsentTarget::Instance());
  for (const auto& controller : list) controller->Initialize();
  // The first interstitial waits a full delay counted from here.
  ExtendInterstitialTime();
}

const std::vector<std::unique_ptr<AdNetworkController>>& AdsManager::Networks() { return networks(); }

// The engine's clock is copied into an atomic, so the timers can be read and moved from any
// thread.
void AdsManager::PublishTime(double engineTime) { now.store(engineTime); }
double AdsManager::Now() { return now.load(); }

void AdsManager::OnMainThread(std::function<void()> action) {
  // On the main thread the action runs at once, before this call returns; from another thread it
  // runs later, so such a caller must not count on its effect.
  if (std::this_thread::get_id() == g_mainThread.load()) {
    action();
  } else {
    ThreadDispatcher::Enqueue(std::move(action));
  }
}

void AdsManager::ExtendInterstitialTime() {
  // The timer stores a deadline, not a duration: at time 100 with a delay of 30 it becomes 130,
  // and an interstitial is allowed once the time is past 130.
  interstitialTimer.store(Now() + AdsSettings::Current().NextInterstitialDelay);
}

bool AdsManager::ReadyForNextInterstitial() {
  const bool ready = Now() > interstitialTimer.load();
  const double left = std::clamp(interstitialTimer.load() - Now(), 0.0, 1000.0);
  Message::Log(Tag::SDK, std::string("ReadyForNextInterstitial : ") + Message::Bool(ready) + ", TimeLeft : " + twoDecimals(left));
  return ready;
}

bool AdsManager::HasInterstitial() {
  if (!ReadyForNextInterstitial()) return false;
  bool found = false;
  // The lambda assigns and returns the same value, so the walk ends at the first unit that has an
  // ad and found stays true.
  eachUnit<IntersitialAdUnit>(true, [&](IntersitialAdUnit& unit, size_t) { return found = unit.HasInterstitial(false); });
  return found;
}

void AdsManager::ShowInterstitial(const std::string& placementName) {
  if (!ReadyForNextInterstitial()) return;
  IntersitialAdUnit* chosen = nullptr;
  size_t index = 0;
  eachUnit<IntersitialAdUnit>(true, [&](IntersitialAdUnit& unit, size_t i) {
    if (!unit.HasInterstitial(true)) return false;
    chosen = &unit;
    index = i;
    return true;
  });
  if (!chosen) return;
  // exchange returns the old value, so the event is sent once per Initialize, for the first
  // interstitial chosen. Its index is the place in the network list: "0" for AppLovin, "1" for
  // AdMob.
  if (!flag.exchange(true)) {
    EventParameters params = EventParameters::object();
    params["FirstInterstitialNetworkIndex"] = std::to_string(index);
    Message::Log(Tag::SDK, "Extras FirstInterstitialNetworkIndex : " + std::to_string(index));
    MonetizationServices::Analytics::SendEvent("Extras", params);
  }
  // Both deadlines move before the ad opens, so an app pause caused by the ad itself does not
  // bring up an app-open ad on top.
  DelayInterstitialAndAppOpenTime();
  chosen->ShowInterstitial(placementName);
}

void AdsManager::DelayInterstitialAndAppOpenTime() {
  ExtendInterstitialTime();
  ExtendAppOpenTime();
}

bool AdsManager::HasRewardedAd() {
  bool found = false;
  // Rewarded ads have no deadline of their own, so only availability counts.
  eachUnit<RewardedAdUnit>(true, [&](RewardedAdUnit& unit, size_t) { return found = unit.HasRewarded(false); });
  return found;
}

void AdsManager::ShowRewarded(const std::string& placementName, std::function<void()> UserReward) {
  // Without a connection the call ends with a message, and the reward callback is not run.
  if (!MonetizationServices::Internet::IsAvaialble()) {
    MobileToast::Show("Sorry, No Internet Connection!", true);
    return;
  }
  bool shown = false;
  eachUnit<RewardedAdUnit>(true, [&](RewardedAdUnit& unit, size_t) {
    if (!unit.HasRewarded(true)) return false;
    // A rewarded ad also pushes back interstitials and app-open ads, so one does not follow right
    // after it.
    DelayInterstitialAndAppOpenTime();
    // Moving the callback inside the walk is sound because the lambda then returns true, which
    // ends the walk; no second unit can receive the emptied function.
    unit.ShowRewarded(placementName, std::move(UserReward));
    return shown = true;
  });
  if (!shown) MobileToast::Show("Video Ad not Available!", false);
}

void AdsManager::ExtendAppOpenTime() { appOpenTimer.store(Now() + NextAppOpenDelay); }

void AdsManager::ShowAppOpen() {
  const bool ready = Now() > appOpenTimer.load();
  const double left = std::clamp(appOpenTimer.load() - Now(), 0.0, static_cast<double>(NextAppOpenDelay));
  Message::Log(Tag::SDK, "AppOpen Left: " + twoDecimals(left) + "s, isReady: " + Message::Bool(ready));
  if (!ready) return;
  ExtendAppOpenTime();
  eachUnit<AppOpenAdUnit>(true, [](AppOpenAdUnit& unit, size_t) {
    if (!unit.HasAppOpen(true)) return false;
    unit.ShowAppOpen(placements::AppOpenOnAppPause);
    return true;
  });
}

void AdsManager::ShowAppOpenOnLoad(bool value) {
  if (MonetizationConstants::EditorPlatform) return;
  // Arming reads the stored flags (main thread); disarming needs no check and is safe from the
  // SDK threads, where the unit that shows the on-load ad disarms it.
  if (value && (!MonetizationPreferences::HasUserConsent.Get() || MonetizationPreferences::SessionCount.Get() == 1)) return;
  Message::Log(Tag::SDK, std::string("ShowAppOpenOnLoad : ") + Message::Bool(value));
  eachUnit<AppOpenAdUnit>(false, [value](AppOpenAdUnit& unit, size_t) {
    unit.ShowAppopenOnLoad(value);
    return false;
  });
}

void AdsManager::ShowBanner() {
  // The wish is recorded even if no banner is ready, so the status means "wanted", not "visible".
  bannerStatus.store(true);
  Message::Log(Tag::SDK, "BannerStatus = True");
  BannerAdUnit* chosen = nullptr;
  eachUnit<BannerAdUnit>(true, [&](BannerAdUnit& unit, size_t) {
    if (!unit.HasBanner()) return false;
    chosen = &unit;
    return true;
  });
  if (!chosen) return;
  // The other networks' banners are hidden before the chosen one is shown, so two do not stand on
  // the screen together.
  eachUnit<BannerAdUnit>(false, [&](BannerAdUnit& unit, size_t) {
    if (&unit != chosen) unit.HideBanner();
    return false;
  });
  chosen->ShowBanner();
}

void AdsManager::HideBanner() {
  // Clearing the status withdraws the wish too, so HideAllBanners must save it beforehand.
  bannerStatus.store(false);
  Message::LogWarning(Tag::SDK, "HideBanner, Status = false");
  eachUnit<BannerAdUnit>(true, [](BannerAdUnit& unit, size_t) {
    unit.HideBanner();
    return false;
  });
}

void AdsManager::DestroyBanner() {
  bannerStatus.store(false);
  Message::LogWarning(Tag::SDK, "DestroyBanner, Status = false");
  eachUnit<BannerAdUnit>(true, [](BannerAdUnit& unit, size_t) {
    unit.DestroyBanner();
    return false;
  });
}

void AdsManager::ShowMRec() {
  mrecStatus.store(true);
  // Shows the first ready MRec and stops there; unlike ShowBanner it hides no other unit.
  eachUnit<MRecAdUnit>(true, [](MRecAdUnit& unit, size_t) {
    if (!unit.HasMRec()) return false;
    unit.ShowMRec();
    return true;
  });
}

void AdsManager::HideMRec() {
  mrecStatus.store(false);
  eachUnit<MRecAdUnit>(true, [](MRecAdUnit& unit, size_t) {
    unit.HideMRec();
    return false;
  });
}

void AdsManager::DestroyMRec() {
  mrecStatus.store(false);
  eachUnit<MRecAdUnit>(true, [](MRecAdUnit& unit, size_t) {
    unit.DestroyMRec();
    return false;
  });
}

void AdsManager::SetBannersPosition(const BannerInfo& bannerInfo) {
  eachUnit<BannerAdUnit>(false, [&](BannerAdUnit& unit, size_t) {
    unit.SetBannerPosition(bannerInfo);
    return false;
  });
  eachUnit<MRecAdUnit>(false, [&](MRecAdUnit& unit, size_t) {
    unit.SetMRecPosition(bannerInfo);
    return false;
  });
}

void AdsManager::HideAllBanners() {
  // The statuses are saved first because HideBanner and HideMRec clear them. Pair each call with a
  // ResumeAllBanners: a second call in between would save false and nothing would come back.
  bannerWasActive.store(bannerStatus.load());
  mrecWasActive.store(mrecStatus.load());
  if (bannerWasActive.load()) HideBanner();
  if (mrecWasActive.load()) HideMRec();
}

void AdsManager::ResumeAllBanners() {
  // Goes through ShowBanner, so the network is chosen anew and may differ from the one that was
  // hidden.
  if (bannerWasActive.load()) ShowBanner();
  if (mrecWasActive.load()) ShowMRec();
}

void AdsManager::ReportRevenue(const AdRevenueInfo& info) {
  Message::Log(Tag::SDK, info.ToString());
  AnalyticsManager::ReportAdRevenue(info);
  std::function<void(const AdRevenueInfo&)> see;
  {
    std::lock_guard lock(observerMutex());
    // The observer is copied under the lock and called after its release, so it may itself call
    // SetRevenueObserver without a deadlock.
    see = observer();
  }
  if (see) see(info);
}

void AdsManager::SetRevenueObserver(std::function<void(const AdRevenueInfo&)> o) {
  std::lock_guard lock(observerMutex());
  // An empty function removes the observer, since ReportRevenue tests for one before calling.
  observer() = std::move(o);
}

void AdsManager::ResetForLaunch() {
  networks().clear();
  testAds.store(false);
  bannerStatus.store(false);
  mrecStatus.store(false);
  bannerWasActive.store(false);
  mrecWasActive.store(false);
  flag.store(false);
  interstitialTimer.store(0);
  // With the clock back at 0, app-open ads are held until engine time passes 10. The revenue
  // observer and the recorded main thread are kept through the reset.
  appOpenTimer.store(10);
  now.store(0);
}

}  // namespace qv
