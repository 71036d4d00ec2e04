// The ads manager with both networks on the SDK stand-ins, on the stepped clock: pacing, the
// networks' priority and fallbacks, rewarded videos, banners and MRecs kept in the wanted state,
// app-open ads, and the revenue of every paid impression.
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Reachability.h"
#include "engine/device/SystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "monetization/ads/AvoidAppOpen.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/ads/AppOpenAdUnit.h"
#include "monetization/ads/IntersitialAdUnit.h"
#include "monetization/ads/RewardedAdUnit.h"
#include "monetization/core/MonetizationConstants.h"
#include "sdk/Outbox.h"
#include "sdk/adsim/AdProfile.h"
#include "sdk/appmetrica/AppMetrica.h"
#include "sdk/adsim/AdViews.h"
#include "sdk/adsim/FullScreenAdScreen.h"
#include "sdk/adsim/SdkWorker.h"
#include "sdk/android/PlatformOverlay.h"
#include "sdk/max/MaxSdkCallbacks.h"
#include "monetization/consent/ConsentManager.h"
#include "sdk/max/MaxSdk.h"
#include "support/AdsTestHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace {

using namespace qv;
using sdk::AdKind;
using sdk::AdOutcome;
using sdk::AdProfiles;
using sdk::FullScreenAdScreen;

// Counts matching lines, not matches: a line that holds the text twice adds one.
int logCount(const std::string& text) {
  int n = 0;
  for (const auto& line : Log::history()) n += line.find(text) != std::string::npos;
  return n;
}

// The list keeps ads that have already closed, so the tests compare it with everything presented
// so far and not with what is on screen now.
std::vector<std::string> presented() { return FullScreenAdScreen::presented(); }

class AdsManagerTest : public ::testing::Test {
 protected:
  // The log history is shared by the whole process. Without this, lines from an earlier test would
  // be added to the counts taken here.
  void SetUp() override { Log::clearHistory(); }
};

TEST_F(AdsManagerTest, InterstitialsArePacedAndTheFirstOfARunIsReportedOnce) {
  test::AdsTestHarness ads;
  ads.Start();
  ads.Step(10);  // past the delay that Initialize set
  AdsManager::ShowInterstitial("a");
  // No time passes between the two requests, so this one falls inside the pacing interval. It is
  // refused, with one log line, and is not queued: the list below still holds a single ad.
  AdsManager::ShowInterstitial("b");
  ads.Step(0.1);
  EXPECT_EQ(presented(), std::vector<std::string>{"Interstitial"});
  EXPECT_EQ(logCount("ReadyForNextInterstitial : False"), 1);
  FullScreenAdScreen::close();
  // Waits out the pacing interval, so the third request is presented.
  ads.Step(11);
  AdsManager::ShowInterstitial("c");
  ads.Step(0.1);
  EXPECT_EQ(presented().size(), 2u);
  // Two interstitials have been presented by now, yet the network index is logged once, for the
  // first. Index 0 is MAX, the first entry of Networks().
  EXPECT_EQ(logCount("Extras FirstInterstitialNetworkIndex : 0"), 1);
  const auto revenues = ads.Revenues();
  ASSERT_FALSE(revenues.empty());
  EXPECT_EQ(revenues.back().AdPlacement, "c");
  EXPECT_EQ(revenues.back().Platform, "AppLovin");
  EXPECT_DOUBLE_EQ(revenues.back().Revenue, AdProfiles::get("max").format(AdKind::Interstitial).revenue);
}

TEST_F(AdsManagerTest, MaxInterstitialBacksOffAfterFailedLoadsAndAdmobServesMeanwhile) {
  // With a load time of zero a failure follows its request at once, so the gaps between failures
  // are the retry delays themselves.
  test::AdsTestHarness ads({.loadSeconds = 0});
  AdProfiles::setOutcome("max", AdKind::Interstitial, AdOutcome::NoFill, 0);
  std::mutex m;
  std::vector<double> failures;
  max::MaxSdkCallbacks::Interstitial().OnAdLoadFailedEvent.Add([&](const std::string&, const max::ErrorInfo& e) {
    std::lock_guard lock(m);
    // Other error codes are left out, so the list holds nothing but the no-fill answers being
    // timed.
    if (e.Code == max::ErrorCode::NoFill) failures.push_back(AdsManager::Now());
  });
  ads.Start();
  // The delays add up to 190 seconds and one more is added as margin. The first load and seven
  // retries give the eight failures; with the delay staying at 64, a ninth would come only at
  // about 254 seconds.
  ads.Step(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
  ASSERT_EQ(failures.size(), 8u);
  // The delay doubles from 2 and stops growing at 64, which is why the last two values are equal.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(failures[i + 1] - failures[i], expected[i], 0.05) << "retry " << i + 1;
  AdsManager::ShowInterstitial("x");
  ads.Step(0.1);
  EXPECT_EQ(presented(), std::vector<std::string>{"Interstitial"});
  EXPECT_EQ(ads.Revenues().back().Platform, "Admob");
  // Index 1 is AdMob. The first interstitial of the run is reported under the network that served
  // it, even though MAX comes first in priority.
  EXPECT_EQ(logCount("Extras FirstInterstitialNetworkIndex : 1"), 1);
}

// A quit ends the ad SDKs' work: the load the runtime asked for as the last ad closed never
// completes after it, however far the SDKs' clocks then move (the runtime's ad units outlive the
// world, and an SDK thread must not reach them while the process winds down).
TEST_F(AdsManagerTest, AQuitDropsTheAdSdkWorkStillWaiting) {
  for (const bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "still running");
    test::AdsTestHarness ads;
    ads.Start();
    ads.Step(10);
    AdsManager::ShowInterstitial("a");
    ads.Step(0.1);
    ASSERT_TRUE(FullScreenAdScreen::close());
    ads.Step(0.1);  // hidden: the runtime loads the next interstitial, 0.5 s
    const double now = ads.h().world().time().unscaledTime;
    if (quit) ads.h().quit();
    std::atomic<bool> loaded{false};
    const int watch = max::MaxSdkCallbacks::Interstitial().OnAdLoadedEvent.Add(
        [&](const std::string&, const max::AdInfo&) { loaded.store(true); });
    sdk::SdkWorker::frame(now + 5);
    EXPECT_EQ(loaded.load(), !quit);
    max::MaxSdkCallbacks::Interstitial().OnAdLoadedEvent.Remove(watch);
  }
}

TEST_F(AdsManagerTest, MaxRewardedRetriesOnceAndAdmobDoesNotRetryAtAll) {
  test::AdsTestHarness ads;
  AdProfiles::setOutcome("max", AdKind::Rewarded, AdOutcome::Fail, max::ErrorCode::NoNetwork);
  // The AdMob half of this test watches the interstitial unit, while the MAX half watches the
  // rewarded one.
  AdProfiles::setOutcome("admob", AdKind::Interstitial, AdOutcome::NoFill, 0);
  std::atomic<int> maxFailures{0};
  max::MaxSdkCallbacks::Rewarded().OnAdLoadFailedEvent.Add([&](const std::string&, const max::ErrorInfo&) { ++maxFailures; });
  ads.Start();
  ads.Step(30);
  // The first load and one retry. A further retry within the 30 seconds would raise the count to
  // three.
  EXPECT_EQ(maxFailures.load(), 2);
  // From here an AdMob load would succeed, so a unit that is still empty after another 30 seconds
  // shows that no new load was started on its own.
  AdProfiles::setOutcome("admob", AdKind::Interstitial, AdOutcome::Fill, 0);
  ads.Step(30);
  EXPECT_FALSE(AdsManager::Networks()[1]->GetAdType<IntersitialAdUnit>()->HasInterstitial(true));
}

TEST_F(AdsManagerTest, ARewardIsPaidOnTheMainThreadOncePerEarnedRewardAndNeverForAnEarlyClose) {
  test::AdsTestHarness ads;
  for (const char* network : {"max", "admob"}) {
    // This is a copy, so the change reaches the simulated network only through the set call below.
    auto profile = AdProfiles::get(network);
    profile.rewardEvents = 3;  // the SDKs repeat their reward event
    AdProfiles::set(network, profile);
  }
  ads.Start();
  int paid = 0;
  const std::thread::id mainThread = std::this_thread::get_id();
  bool offMain = false;
  auto reward = [&] {
    // The |= keeps the flag raised once a single call has come from another thread; a plain
    // assignment would let a later call on the main thread clear it.
    offMain |= std::this_thread::get_id() != mainThread;
    ++paid;
  };
  AdsManager::ShowRewarded("early", reward);
  ads.Step(1);
  // Closes the video after one second, before its countdown has earned the reward.
  FullScreenAdScreen::close();
  ads.Step(1);
  EXPECT_EQ(paid, 0);
  AdsManager::ShowRewarded("watched", reward);
  // Half a second past the countdown the reward is already paid while the ad is still open. Three
  // reward events arrive for this video, and they must add one payment between them.
  ads.Step(AdProfiles::get("max").countdownSeconds + 0.5);
  EXPECT_EQ(paid, 1);
  FullScreenAdScreen::close();
  ads.Step(1);
  // Closing an ad whose reward has been paid must not pay it a second time.
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(offMain);
  // AdMob alone (MAX has no video): the same rule.
  AdProfiles::setOutcome("max", AdKind::Rewarded, AdOutcome::NoFill, 0);
  AdsManager::ShowRewarded("admob", reward);
  ads.Step(0.1);
  ASSERT_TRUE(FullScreenAdScreen::complete());
  ads.Step(1);
  AdsManager::ShowRewarded("max-empty", reward);
  // One payment for "watched" and one for the video completed under "admob". The last request adds
  // nothing, because no video has been completed for it.
  EXPECT_EQ(paid, 2);
}

// MAX gives no order between a rewarded ad's reward and its hidden event, and sometimes hides with
// no reward at all: whichever comes, a video watched to its end pays once (however often the
// reward event repeats), or not at all when there is no reward, and the next video pays again.
TEST_F(AdsManagerTest, AMaxRewardPaysOnceOnEitherSideOfHiddenAndNotAtAllWithoutOne) {
  const struct {
    sdk::RewardOrder order;
    int paidPerVideo;
  } cases[] = {{sdk::RewardOrder::RewardFirst, 1}, {sdk::RewardOrder::HiddenFirst, 1}, {sdk::RewardOrder::NoReward, 0}};
  for (const auto& c : cases) {
    const std::string order(sdk::rewardOrderName(c.order));
    test::AdsTestHarness ads;
    auto profile = AdProfiles::get("max");
    profile.rewardOrder = c.order;
    profile.rewardEvents = 2;
    AdProfiles::set("max", profile);
    ads.Start();
    ads.Step(1);
    int paid = 0;
    bool offMain = false;
    const std::thread::id mainThread = std::this_thread::get_id();
    auto reward = [&] {
      offMain |= std::this_thread::get_id() != mainThread;
      ++paid;
    };
    for (int video = 1; video <= 2; ++video) {
      AdsManager::ShowRewarded("watched", reward);
      ads.Step(0.1);
      ASSERT_TRUE(FullScreenAdScreen::complete()) << order;
      ads.Step(1);
      EXPECT_FALSE(FullScreenAdScreen::showing()) << order;
      EXPECT_EQ(paid, video * c.paidPerVideo) << order << ", video " << video;
    }
    EXPECT_FALSE(offMain) << order;
    int maxRewardedRevenues = 0;
    for (const auto& r : ads.Revenues()) maxRewardedRevenues += r.AdFormat == AdFormat::Rewarded && r.Platform == "AppLovin";
    EXPECT_EQ(maxRewardedRevenues, 2) << order << ": both videos came from MAX";
  }
}

TEST_F(AdsManagerTest, RewardedRequestsOfflineOrWithNoVideoToastAndNeverCallBack) {
  test::AdsTestHarness ads;
  AdProfiles::setOutcome("max", AdKind::Rewarded, AdOutcome::NoFill, 0);
  AdProfiles::setOutcome("admob", AdKind::Rewarded, AdOutcome::NoFill, 0);
  ads.Start();
  ads.Step(5);
  bool called = false;
  // Neither network has a video at this point either, so the two toast checks below also show that
  // the connection is tested first and ends the request.
  Reachability::setOverride(NetworkReachability::NotReachable);
  AdsManager::ShowRewarded("p", [&] { called = true; });
  EXPECT_TRUE(android::PlatformOverlay::wasShown("Sorry, No Internet Connection!"));
  EXPECT_FALSE(android::PlatformOverlay::wasShown("Video Ad not Available!"));
  Reachability::setOverride(NetworkReachability::ViaLocalAreaNetwork);
  // No video: the toast, and MAX's unit starts a load at the request (AdMob's ignores it).
  AdProfiles::setOutcome("max", AdKind::Rewarded, AdOutcome::Fill, 0);
  // The outcome applies to loads made from now on. Nothing is loaded yet, so the next request
  // still finds no video.
  AdProfiles::setOutcome("admob", AdKind::Rewarded, AdOutcome::Fill, 0);
  AdsManager::ShowRewarded("p", [&] { called = true; });
  EXPECT_TRUE(android::PlatformOverlay::wasShown("Video Ad not Available!"));
  ads.Step(1);
  EXPECT_TRUE(AdsManager::Networks()[0]->GetAdType<RewardedAdUnit>()->HasRewarded(false));
  EXPECT_FALSE(AdsManager::Networks()[1]->GetAdType<RewardedAdUnit>()->HasRewarded(false));
  // MAX has a video by now, but the refused request is not remembered: its callback is dropped and
  // nothing opens by itself.
  EXPECT_FALSE(called);
  EXPECT_TRUE(presented().empty());
}

TEST_F(AdsManagerTest, ABannerWantedBeforeAnyNetworkIsReadyAppearsOnceOneLoadsUnlessHiddenFirst) {
  for (bool hideFirst : {false, true}) {
    test::AdsTestHarness ads;
    // No network has been started yet, so the manager has to remember the wish and act on it once
    // a banner loads.
    AdsManager::ShowBanner();
    if (hideFirst) AdsManager::HideBanner();
    ads.Start();
    ads.Step(2);
    // The argument of anyOnScreen picks the kind of view: false asks for banners, true for MRecs.
    EXPECT_EQ(sdk::AdViews::anyOnScreen(false), !hideFirst) << "hidden first: " << hideFirst;
  }
}

// A banner or MRec pays for an impression only while it is on screen: not for loads and refreshes
// while the game does not want it (the units hide what loads unwanted), once when it is shown, and
// for each refresh while it stays on screen.
TEST_F(AdsManagerTest, BannersAndMRecsPayOnlyWhileOnScreen) {
  auto count = [](test::AdsTestHarness& ads, AdFormat format, const char* platform) {
    int n = 0;
    for (const auto& r : ads.Revenues()) n += r.AdFormat == format && r.Platform == platform;
    return n;
  };
  {
    test::AdsTestHarness ads;
    ads.Start();  // MAX creates its banner and MRec at once; both load and are hidden
    const double refresh = AdProfiles::get("max").refreshSeconds;
    ads.Step(refresh + 1);
    EXPECT_EQ(count(ads, AdFormat::Banner, "AppLovin"), 0) << "loaded and refreshed while hidden";
    EXPECT_EQ(count(ads, AdFormat::MRec, "AppLovin"), 0) << "loaded and refreshed while hidden";
    AdsManager::ShowBanner();
    AdsManager::ShowMRec();
    ads.Step(0.1);
    EXPECT_EQ(count(ads, AdFormat::Banner, "AppLovin"), 1) << "shown";
    EXPECT_EQ(count(ads, AdFormat::MRec, "AppLovin"), 1) << "shown";
    ads.Step(refresh + 1);
    EXPECT_EQ(count(ads, AdFormat::Banner, "AppLovin"), 2) << "refreshed on screen";
    EXPECT_EQ(count(ads, AdFormat::MRec, "AppLovin"), 2) << "refreshed on screen";
    AdsManager::HideBanner();
    AdsManager::HideMRec();
    AdsManager::ShowBanner();
    ads.Step(0.1);
    EXPECT_EQ(count(ads, AdFormat::Banner, "AppLovin"), 2) << "shown again, the same ad";
    AdsManager::HideBanner();
    ads.Step(2 * refresh);
    EXPECT_EQ(count(ads, AdFormat::Banner, "AppLovin"), 2) << "hidden again";
    EXPECT_EQ(count(ads, AdFormat::MRec, "AppLovin"), 2) << "hidden again";
  }
  {
    // AdMob's banner shows itself when it loads; one that is no longer wanted by then is hidden
    // by the unit's loaded handler, before it pays.
    test::AdsTestHarness ads;
    AdProfiles::setOutcome("max", AdKind::Banner, AdOutcome::NoFill, 0);
    ads.Start();
    AdsManager::ShowBanner();
    AdsManager::HideBanner();
    ads.Step(1);
    EXPECT_EQ(count(ads, AdFormat::Banner, "Admob"), 0) << "loaded unwanted";
    AdsManager::ShowBanner();
    ads.Step(0.1);
    EXPECT_EQ(count(ads, AdFormat::Banner, "Admob"), 1) << "shown";
    AdsManager::HideBanner();
    ads.Step(AdProfiles::get("admob").refreshSeconds + 1);
    EXPECT_EQ(count(ads, AdFormat::Banner, "Admob"), 1) << "refreshed while hidden";
  }
}

TEST_F(AdsManagerTest, TheBannerFallsBackToAdmobWhenMaxHasNoFill) {
  test::AdsTestHarness ads;
  // Set before the start, so that MAX's very first banner load already fails.
  AdProfiles::setOutcome("max", AdKind::Banner, AdOutcome::NoFill, 0);
  ads.Start();
  AdsManager::ShowBanner();
  ads.Step(2);
  int shown = 0;
  std::string network;
  sdk::AdViews::forEachOnScreen([&](const sdk::AdViewState& v) {
    ++shown;
    network = v.network;
  });
  // Exactly one view may be up: the fallback replaces MAX's banner and does not add a second one
  // beside it.
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(network, "admob");
  AdsManager::HideBanner();
  // No step is taken after HideBanner, so the hide has to work at once and on the fallback network
  // too.
  EXPECT_FALSE(sdk::AdViews::anyOnScreen(false));
}

TEST_F(AdsManagerTest, ADestroyedMaxBannerComesBackWithoutALoadAndADestroyedMRecIsCreatedAnew) {
  test::AdsTestHarness ads;
  std::atomic<int> bannerLoads{0};
  // The counter tells a kept view from a new one: a banner that had been created again would have
  // to load again and raise it.
  max::MaxSdkCallbacks::Banner().OnAdLoadedEvent.Add([&](const std::string&, const max::AdInfo&) { ++bannerLoads; });
  ads.Start();
  AdsManager::ShowBanner();
  AdsManager::ShowMRec();
  ads.Step(1);
  ASSERT_EQ(bannerLoads.load(), 1);
  AdsManager::DestroyBanner();
  AdsManager::DestroyMRec();
  EXPECT_FALSE(sdk::AdViews::anyOnScreen(false));
  EXPECT_FALSE(sdk::AdViews::anyOnScreen(true));
  AdsManager::ShowBanner();
  AdsManager::ShowMRec();
  // There is no step between the request and this check, so only a view that is already loaded can
  // pass.
  EXPECT_TRUE(sdk::AdViews::anyOnScreen(false)) << "the kept banner view shows at once";
  EXPECT_FALSE(sdk::AdViews::anyOnScreen(true)) << "the MRec is created again and loads first";
  ads.Step(1);
  // Still one load after the destroy and the second show, so the banner on screen is the one
  // loaded at the start.
  EXPECT_EQ(bannerLoads.load(), 1);
  EXPECT_TRUE(sdk::AdViews::anyOnScreen(true));
}

TEST_F(AdsManagerTest, AnAppOpenAdCoversBannerAndMRecAndBringsThemBack) {
  test::AdsTestHarness ads;
  ads.Start();
  AdsManager::ShowBanner();
  AdsManager::ShowMRec();
  // Long enough for the banner, the MRec and the app-open ad to load and for the app-open timer to
  // run out.
  ads.Step(11);
  ASSERT_TRUE(sdk::AdViews::anyOnScreen(false));
  ASSERT_TRUE(sdk::AdViews::anyOnScreen(true));
  AdsManager::ShowAppOpen();
  ads.Step(0.1);
  EXPECT_EQ(presented(), std::vector<std::string>{"AppOpen"});
  EXPECT_FALSE(sdk::AdViews::anyOnScreen(false));
  EXPECT_FALSE(sdk::AdViews::anyOnScreen(true));
  // The placement is set by the manager: ShowAppOpen takes no name, and even this direct call is
  // reported as on_app_pause.
  EXPECT_EQ(ads.Revenues().back().AdPlacement, "on_app_pause");
  FullScreenAdScreen::close();
  ads.Step(0.1);
  // Neither view is requested again. Closing the app-open ad is enough to restore what was wanted
  // before it.
  EXPECT_TRUE(sdk::AdViews::anyOnScreen(false));
  EXPECT_TRUE(sdk::AdViews::anyOnScreen(true));
}

TEST_F(AdsManagerTest, ReturningToTheForegroundShowsAnAppOpenAdOnlyAfterItsTimer) {
  test::AdsTestHarness ads;
  ads.Start();
  ads.Step(11);
  AdsManager::ShowInterstitial("x");  // pushes the app-open timer as well
  ads.Step(0.1);
  FullScreenAdScreen::close();
  ads.Step(1);
  // Pausing and then resuming plays one trip to the background and back; the resume is what may
  // show the ad.
  for (bool paused : {true, false}) {
    Application::setPaused(paused);
    ads.Step(0.1);
  }
  // The return is noticed, but it comes only about 1.2 seconds after the interstitial was
  // requested, so the timer still blocks the ad.
  EXPECT_EQ(logCount("AppStateChanged: Foreground"), 1);
  EXPECT_EQ(presented(), std::vector<std::string>{"Interstitial"});
  // The second return comes about 11.4 seconds after the interstitial request, when the timer has
  // run out.
  ads.Step(10);
  for (bool paused : {true, false}) {
    Application::setPaused(paused);
    ads.Step(0.1);
  }
  EXPECT_EQ(presented(), (std::vector<std::string>{"Interstitial", "AppOpen"}));
}

TEST_F(AdsManagerTest, TheOnLoadAppOpenAdIsArmedExceptOnTheFirstLaunchOrWithoutConsent) {
  struct Case {
    int session;
    bool consent;
    bool shown;
  };
  // One row where the ad appears and one for each reason against it: the first session in spite of
  // consent, and missing consent in spite of a later session.
  for (const Case& c : {Case{2, true, true}, Case{1, true, false}, Case{3, false, false}}) {
    test::AdsTestHarness ads({.sessionCount = c.session, .hasUserConsent = c.consent});
    auto config = test::AdsTestHarness::Config();
    config.ShowAppopenOnLoad = true;
    ads.Start(config);
    ads.Step(1);
    EXPECT_EQ(presented() == std::vector<std::string>{"AppOpen"}, c.shown) << "session " << c.session;
    if (!c.shown) continue;
    EXPECT_EQ(ads.Revenues().back().AdPlacement, "on_first_load");
    FullScreenAdScreen::close();
    ads.Step(2);
    EXPECT_EQ(presented().size(), 1u) << "disarmed for every network once shown";
    // The setting is cleared on both networks, not just on the one that showed the ad; otherwise
    // the other could still open its own when it loads.
    for (const auto& network : AdsManager::Networks()) EXPECT_FALSE(network->GetAdType<AppOpenAdUnit>()->ShowsOnLoad());
  }
}

TEST_F(AdsManagerTest, ThePlayersFirstTouchCancelsTheOnLoadAppOpenAdOncePerRun) {
  // The three-second load leaves room for the touch at half a second to arrive before there is an
  // ad to show.
  test::AdsTestHarness ads({.loadSeconds = 3});
  GameObject& avoid = ads.h().world().create("AvoidAppOpen");
  avoid.addComponent<AvoidAppOpen>();
  auto config = test::AdsTestHarness::Config();
  config.ShowAppopenOnLoad = true;
  AdsManager::Initialize(config);
  ads.Step(0.5);
  ASSERT_TRUE(avoid.activeSelf());
  Input::feedPointerDown({100, 100});
  // A step passes while the pointer is down, so the component gets a frame in which it can see the
  // press.
  ads.Step(0.1);
  Input::feedPointerUp({100, 100});
  EXPECT_FALSE(avoid.activeSelf());
  // The flag is static and so belongs to the run, not to this object.
  EXPECT_FALSE(AvoidAppOpen::flag);
  // About 5.6 seconds have passed in total, so the ad has finished loading and could have opened
  // if it were still armed.
  ads.Step(5);
  EXPECT_TRUE(presented().empty()) << "the loaded app-open ad waits for a return to the foreground";
  EXPECT_TRUE(Log::contains("ShowAppOpenOnLoad : False"));
}

// The consent flow reaches the ads through the target the manager registers: AppLovin's flags, and
// the on-load app-open ad held back while the form is up.
TEST_F(AdsManagerTest, TheConsentFlowSetsMaxFlagsAndHoldsTheOnLoadAppOpenAd) {
  test::AdsTestHarness ads({.sessionCount = 2, .hasUserConsent = true, .loadSeconds = 3});
  auto config = test::AdsTestHarness::Config();
  config.ShowAppopenOnLoad = true;
  AdsManager::Initialize(config);
  IConsentAdsTarget* target = ConsentManager::AdsTarget();
  ASSERT_NE(target, nullptr);
  // Both values are tried in turn, so a flag that stayed at one fixed value would fail one of the
  // two rounds.
  for (bool personalized : {false, true}) {
    target->SetApplovinConsent(personalized, !personalized);
    EXPECT_EQ(max::MaxSdk::HasUserConsent(), personalized);
  }
  // Called while the ad is still loading. The hold disarms the on-load ad on each network, as the
  // last check shows, so the load that finishes later opens nothing.
  target->HoldAppOpenForConsentForm();
  ads.Step(5);
  EXPECT_TRUE(presented().empty()) << "the loaded app-open ad is not shown over the form";
  for (const auto& network : AdsManager::Networks()) EXPECT_FALSE(network->GetAdType<AppOpenAdUnit>()->ShowsOnLoad());
}

TEST_F(AdsManagerTest, MaxIsNotStartedOnSmallDevicesWhenTheRemoteSettingsSaySo) {
  struct Case {
    int memoryMb;
    bool disable;
    bool maxStarts;
  };
  // The limit includes 2048 MB: that device is refused and one with 2049 MB is not. The last row
  // shows that memory alone does not matter while the setting is off.
  for (const Case& c : {Case{2048, true, false}, Case{2049, true, true}, Case{1024, false, true}}) {
    // The history has to be emptied for each row, or the refusal logged by the first row would
    // still be found in the later ones.
    Log::clearHistory();
    test::AdsTestHarness ads;
    SystemInfo::overrideSystemMemorySize(c.memoryMb);
    RemoteConfiguration settings;
    settings.DisableMaxOn2GBDevices = c.disable;
    // The override must be in place before Start, because the decision is made while the networks
    // are being initialised.
    AdsSettings::Override(settings);
    ads.Start();
    EXPECT_EQ(AdsManager::Networks()[0]->IsInitialized(), c.maxStarts) << c.memoryMb << " MB";
    EXPECT_TRUE(AdsManager::Networks()[1]->IsInitialized());
    EXPECT_EQ(Log::contains("Failed to initialize MAX because 2GB devices are disabled via remote config!"), !c.maxStarts);
    ads.Step(10);
    // Holds in the first row as well, where AdMob is the only network running.
    EXPECT_TRUE(AdsManager::HasInterstitial());
  }
}

TEST_F(AdsManagerTest, AdmobRevenueIsReportedInCurrencyUnitsOfSinglePrecision) {
  test::AdsTestHarness ads;
  // Leaves the banner to AdMob, whose revenue is the subject here.
  AdProfiles::setOutcome("max", AdKind::Banner, AdOutcome::NoFill, 0);
  ads.Start();
  AdsManager::ShowBanner();
  ads.Step(2);
  std::optional<AdRevenueInfo> banner;
  for (const auto& r : ads.Revenues()) {
    if (r.Platform == "Admob" && r.AdFormat == AdFormat::Banner) banner = r;
  }
  ASSERT_TRUE(banner);
  // The amount is 1234 millionths, divided in float and only then widened to double. The
  // comparison is exact, so dividing in double would give a slightly different number and fail.
  EXPECT_EQ(banner->Revenue, static_cast<double>(1234.0f / 1000000.0f));
  // Rounding to float moves a value of this size by less than 1e-10, well inside the tolerance.
  EXPECT_NEAR(banner->Revenue, 0.001234, 1e-9);
  EXPECT_EQ(banner->AdSource, "Admob_Native");
  EXPECT_EQ(banner->Currency, "USD");
  // ShowBanner takes no placement name, and the report then says "none" instead of leaving the
  // field empty.
  EXPECT_EQ(banner->AdPlacement, "none");
  EXPECT_TRUE(Log::contains("AdFormat : Banner Platform : Admob AdSource : Admob_Native"));
}

TEST_F(AdsManagerTest, MaxReportsItsStartAndWhetherItFoundTheCountryToAppMetrica) {
  // An empty code stands for a country MAX could not find, so the second round expects
  // CountryFound to be false while Initialized stays true.
  for (const std::string country : {"US", ""}) {
    test::AdsTestHarness ads;
    sdk::Outbox::clear();
    appmetrica::AppMetricaConfig key;
    key.apiKey = "test-key";
    // AppMetrica is activated before the ads start, so it is ready when MAX sends its report.
    appmetrica::AppMetrica::Activate(key);
    auto profile = AdProfiles::get("max");
    profile.countryCode = country;
    AdProfiles::set("max", profile);
    ads.Start();
    ASSERT_TRUE(sdk::Outbox::hasEvent("appmetrica", "Monetization")) << country;
    nlohmann::json reported;
    for (const auto& record : sdk::Outbox::records("appmetrica")) {
      if (record.value("name", "") == "Monetization") reported = record["parameters"];
    }
    // The whole object is compared, so an extra or renamed key fails the test just as a wrong
    // value does.
    EXPECT_EQ(reported, (nlohmann::json{{"Applovin", {{"Initialized", true}, {"CountryFound", !country.empty()}}}}))
        << country;
    // The outbox is shared between tests, so the records are not left for the next one to find.
    sdk::Outbox::clear();
  }
}

TEST_F(AdsManagerTest, WithTestAdsAdmobUsesTheSampleUnitsWhateverTheConfigurationSays) {
  test::AdsTestHarness ads;
  auto config = test::AdsTestHarness::Config();
  config.TestAds = true;
  ads.Start(config);
  const auto& admob = *AdsManager::Networks()[1];
  // These are Google's public sample units. They must replace the configured ids, so that test
  // builds do not request live ads.
  EXPECT_EQ(admob.GetAdType<IntersitialAdUnit>()->AdUnitId(), "ca-app-pub-3940256099942544/1033173712");
  EXPECT_EQ(admob.GetAdType<RewardedAdUnit>()->AdUnitId(), "ca-app-pub-3940256099942544/5224354917");
  EXPECT_TRUE(admob.GetAdType<AppOpenAdUnit>()->IsAdUnitEmpty()) << "the sample set has no app-open unit";
  const auto testDevices = max::MaxSdk::TestDeviceAdvertisingIdentifiers();
  ASSERT_EQ(testDevices.size(), 1u) << "the device is MAX's only test device";
  EXPECT_EQ(testDevices[0], MonetizationConstants::GetAdvertisingID());
}

TEST_F(AdsManagerTest, AnEmptyOrMalformedIdLeavesOnlyThatUnitEmpty) {
  // The four ids cover nothing at all, a space, a tab and a text of 200 characters.
  for (const std::string& id : std::vector<std::string>{"", "has blank", "tab\tinside", std::string(200, 'x')}) {
    Log::clearHistory();
    test::AdsTestHarness ads;
    auto config = test::AdsTestHarness::Config();
    config.Applovin.AdUnitsInfo[0].AdUnitId = id;  // the interstitial
    config.Applovin.AdUnitsInfo[3].AdUnitId = id;  // the banner
    ads.Start(config);
    const auto& applovin = *AdsManager::Networks()[0];
    EXPECT_TRUE(applovin.GetAdType<IntersitialAdUnit>()->IsAdUnitEmpty()) << id;
    EXPECT_FALSE(applovin.GetAdType<RewardedAdUnit>()->IsAdUnitEmpty()) << id;
    // The bad id is reported once for the unit, and the line names both the network and the
    // format.
    EXPECT_EQ(logCount("AppLovin Interstitial: the ad-unit id is"), 1) << id;
    ads.Step(10);
    EXPECT_TRUE(AdsManager::HasInterstitial()) << "AdMob still serves";
    AdsManager::ShowBanner();
    ads.Step(1);
    // The second request gives the empty AppLovin banner another chance to start a load, which
    // would leave one of the two loading messages in the log.
    AdsManager::ShowBanner();
    EXPECT_TRUE(sdk::AdViews::anyOnScreen(false)) << "AdMob's banner";
    EXPECT_EQ(logCount("BANNER IS LOADING") + logCount("BANNER IS ALREADY LOADING"), 0) << "the empty AppLovin banner never loads";
  }
}

}  // namespace
