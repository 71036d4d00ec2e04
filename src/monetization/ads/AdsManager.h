#pragma once
// The one orchestrator of advertising: the networks in priority order (AppLovin MAX, then AdMob),
// the first one with an ad of the asked format ready serves it.
//
//   Initialize(adUnits)   "Initializing Ads"; builds both controllers (AdMob with Google's sample
//                         units when TestAds), sets banner positions, arms the on-load app-open
//                         ad, starts every network, then ExtendInterstitialTime().
//   Interstitials         paced: none before InterstitialTimer; the first of a run sends "Extras"
//                         with "FirstInterstitialNetworkIndex"; each show pushes both timers.
//   Rewarded videos       no pacing; offline: the long toast "Sorry, No Internet Connection!";
//                         none ready: the short toast "Video Ad not Available!" and every
//                         network's unit asked with doRequest. The reward callback runs on the
//                         main thread once per earned reward, never for an early close.
//   App-open ads          on return to the foreground after AppOpenTimer ("on_app_pause"); the
//                         on-load ad ("on_first_load") is armed by Initialize, not on the first
//                         launch nor without a consent decision, and disarmed by the unit that
//                         shows it, by AvoidAppOpen and by the consent flow.
//   Banners and MRecs     the wanted state (BannerStatus, MRecStatus) is kept while networks and
//                         ads load and while an app-open ad covers them.
//   Revenue               every paid impression of every unit goes through ReportRevenue to the
//                         analytics manager.
//
// Main thread unless said. The statuses and timers are atomics: the units' handlers on the SDK
// threads read and write them (ShowBanner from a banner's load, ExtendAppOpenTime,
// ShowAppOpenOnLoad(false), HideAllBanners, ResumeAllBanners, ReportRevenue).
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monetization/ads/AdNetworkController.h"
#include "monetization/ads/AdRevenueInfo.h"
#include "monetization/configurations/AdUnitsConfiguration.h"

namespace qv {

class AdsManager {
 public:
  AdsManager() = delete;

  static void Initialize(const AdUnitsConfiguration& adUnits);

  static void ShowBanner();   // any thread
  static void HideBanner();
  static void DestroyBanner();
  static void ShowMRec();     // any thread
  static void HideMRec();
  static void DestroyMRec();

  static bool HasInterstitial();
  static void ShowInterstitial(const std::string& placementName);
  // True when engine time has passed InterstitialTimer (logged with the time left).
  static bool ReadyForNextInterstitial();
  // InterstitialTimer = now + the remote NextInterstitialDelay.
  static void ExtendInterstitialTime();

  static bool HasRewardedAd();
  static void ShowRewarded(const std::string& placementName, std::function<void()> UserReward);

  static void ShowAppOpen();
  // Arms (true, main thread) or disarms (false, any thread) the on-load app-open ad of every network.
  static void ShowAppOpenOnLoad(bool value);
  // AppOpenTimer = now + NextAppOpenDelay. Any thread.
  static void ExtendAppOpenTime();
  static void DelayInterstitialAndAppOpenTime();

  static void SetBannersPosition(const BannerInfo& bannerInfo);
  static void HideAllBanners();    // any thread
  static void ResumeAllBanners();  // any thread

  // A unit's paid impression (any thread): logged, then the analytics manager's ReportAdRevenue.
  static void ReportRevenue(const AdRevenueInfo& info);
  // Sees every paid impression after it was reported (tests, the developer panel); any thread.
  static void SetRevenueObserver(std::function<void(const AdRevenueInfo&)> observer);

  // Engine time (scaled seconds since start-up) as the timers read it from any thread; the
  // runner publishes it every frame.
  static void PublishTime(double engineTime);
  static double Now();
  // Runs `action` now on the main thread, else queues it there (units whose work needs the main
  // thread, such as building an AdMob request from the stored consent).
  static void OnMainThread(std::function<void()> action);

  static const std::vector<std::unique_ptr<AdNetworkController>>& Networks();
  static bool TestAds() { return testAds.load(); }
  static bool BannerStatus() { return bannerStatus.load(); }
  static bool MRecStatus() { return mrecStatus.load(); }
  static constexpr int NextAppOpenDelay = 10;

  // Back to the state before Initialize (a new launch in the same process, tests). The SDKs are
  // reset first by the caller so that no handler runs meanwhile.
  static void ResetForLaunch();

 private:
  static inline std::atomic<bool> testAds{false};
  static inline std::atomic<bool> bannerStatus{false};
  static inline std::atomic<bool> mrecStatus{false};
  static inline std::atomic<bool> bannerWasActive{false};
  static inline std::atomic<bool> mrecWasActive{false};
  static inline std::atomic<bool> flag{false};
  static inline std::atomic<double> interstitialTimer{0};
  static inline std::atomic<double> appOpenTimer{10};
  static inline std::atomic<double> now{0};
};

}  // namespace qv
