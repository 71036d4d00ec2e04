// The MAX and AdMob stand-ins on the stepped clock: events after their latency on the SDK's own
// thread, the profile's outcomes and codes, full-screen ads shown by the platform, rewards only
// for a completed countdown, expiring app-open ads, banners on screen.
#include "sdk/adsim/AdProfile.h"
#include "sdk/adsim/AdViews.h"
#include "sdk/adsim/FullScreenAdScreen.h"
#include "sdk/adsim/SdkWorker.h"
#include "sdk/admob/AppOpenAd.h"
#include "sdk/admob/BannerView.h"
#include "sdk/admob/RewardedAd.h"
#include "sdk/max/MaxSdk.h"
#include "sdk/max/MaxSdkCallbacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace qv;
using sdk::AdKind;
using sdk::AdOutcome;
using sdk::AdProfiles;
using sdk::SdkWorker;

class AdSdkStandIns : public ::testing::Test {
 protected:
  void SetUp() override { resetAll(); }
  void TearDown() override { resetAll(); }
  static void resetAll() {
    max::MaxSdk::Reset();
    admob::MobileAds::Reset();
    AdProfiles::reset();
    sdk::FullScreenAdScreen::clear();
    sdk::AdViews::clear();
    // Puts the worker's clock back to zero, to match a fixture whose now starts at 0.
    SdkWorker::frame(0);
  }
  // Steps the SDK clock by `seconds` in frames of 0.1 s.
  void step(double seconds) {
    const double end = now + seconds;
    while (now < end) {
      // The last frame is cut short to land exactly on the end: 0.25 s becomes frames of 0.1, 0.1
      // and 0.05.
      now = std::min(end, now + 0.1);
      SdkWorker::frame(now);
    }
  }
  void startMax() {
    max::MaxSdk::InitializeSdk();
    step(1.0);
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(max::MaxSdk::IsInitialized());
  }
  void startAdmob() {
    admob::MobileAds::Initialize(nullptr);
    step(1.0);
    ASSERT_TRUE(admob::MobileAds::IsInitialized());
  }
  double now = 0;
  // Set when the fixture is built, on the thread that runs the test, and compared with the thread
  // of each callback.
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(AdSdkStandIns, MaxLoadsReportOnTheSdkThreadAfterTheirLatencyWithTheProfilesCodes) {
  // code is what the profile is told, expectedCode what the callback must report. They differ for
  // NoFill, where 0 is given and the SDK's own no-fill code is still expected.
  struct Case {
    AdOutcome outcome;
    int code;
    bool loaded;
    int expectedCode;
  };
  const std::vector<Case> cases{{AdOutcome::Fill, 0, true, 0},
                                {AdOutcome::NoFill, 0, false, max::ErrorCode::NoFill},
                                {AdOutcome::Fail, max::ErrorCode::NoNetwork, false, max::ErrorCode::NoNetwork},
                                {AdOutcome::Fail, max::ErrorCode::NetworkTimeout, false, max::ErrorCode::NetworkTimeout}};
  for (const Case& c : cases) {
    resetAll();
    // The worker's clock was just reset, so the fixture's has to follow, or the next frame would
    // jump ahead by the previous case's time.
    now = 0;
    startMax();
    AdProfiles::setOutcome("max", AdKind::Interstitial, c.outcome, c.code);
    // Atomics, because the handlers write them on the SDK's thread while the test reads them here.
    // A failedCode of 0 means that no failure was reported.
    std::atomic<int> loaded{0}, failedCode{0};
    std::atomic<bool> offMain{false};
    max::MaxSdkCallbacks::Interstitial().OnAdLoadedEvent.Add([&](const std::string&, const max::AdInfo&) {
      offMain = std::this_thread::get_id() != mainThread;
      ++loaded;
    });
    max::MaxSdkCallbacks::Interstitial().OnAdLoadFailedEvent.Add([&](const std::string&, const max::ErrorInfo& e) {
      offMain = std::this_thread::get_id() != mainThread;
      failedCode = e.Code;
    });
    max::MaxSdk::LoadInterstitial("inter");
    // The two steps bracket the latency: nothing may have come after 0.4 s, and the result must be
    // there after 0.6 s.
    step(0.4);
    EXPECT_EQ(loaded + (failedCode != 0 ? 1 : 0), 0) << "before the latency";
    step(0.2);
    EXPECT_EQ(loaded.load(), c.loaded ? 1 : 0);
    EXPECT_EQ(failedCode.load(), c.expectedCode);
    EXPECT_TRUE(offMain.load());
    EXPECT_EQ(max::MaxSdk::IsInterstitialReady("inter"), c.loaded);
  }
}

TEST_F(AdSdkStandIns, MaxEventsComeInTheFrameOnTheMainThreadWhenAsked) {
  // Set before the SDK starts, since the event under test is the one that initialization itself
  // raises.
  max::MaxSdk::SetInvokeEventsOnUnityMainThread(true);
  std::atomic<bool> onMain{false};
  max::MaxSdkCallbacks::OnSdkInitializedEvent().Add(
      [&](const max::SdkConfiguration& c) { onMain = std::this_thread::get_id() == mainThread && c.CountryCode == "US"; });
  startMax();
  EXPECT_TRUE(onMain.load());
}

TEST_F(AdSdkStandIns, AMaxRewardedAdRewardsOnlyWhenItsCountdownCompletesAndAsOftenAsTheProfileSays) {
  auto profile = AdProfiles::get("max");
  profile.rewardEvents = 2;
  AdProfiles::set("max", profile);
  startMax();
  std::atomic<int> rewards{0}, hidden{0}, revenue{0};
  auto& events = max::MaxSdkCallbacks::Rewarded();
  events.OnAdReceivedRewardEvent.Add([&](const std::string&, const max::Reward&, const max::AdInfo&) { ++rewards; });
  events.OnAdHiddenEvent.Add([&](const std::string&, const max::AdInfo&) { ++hidden; });
  events.OnAdRevenuePaidEvent.Add([&](const std::string&, const max::AdInfo& info) {
    if (info.Revenue > 0 && info.Placement == "p") ++revenue;
  });
  // Closed early: hidden, no reward.
  max::MaxSdk::LoadRewardedAd("rew");
  step(0.6);
  max::MaxSdk::ShowRewardedAd("rew", "p");
  EXPECT_FALSE(max::MaxSdk::IsRewardedAdReady("rew"));
  step(1.0);
  EXPECT_TRUE(sdk::FullScreenAdScreen::showing());
  ASSERT_TRUE(sdk::FullScreenAdScreen::close());
  EXPECT_FALSE(sdk::FullScreenAdScreen::showing()) << "the card leaves the screen on the press";
  EXPECT_FALSE(sdk::FullScreenAdScreen::close());
  step(0.1);
  EXPECT_EQ(rewards.load(), 0);
  EXPECT_EQ(hidden.load(), 1);
  // Watched: the countdown pays (twice, as the profile says), then the player closes.
  max::MaxSdk::LoadRewardedAd("rew");
  step(0.6);
  max::MaxSdk::ShowRewardedAd("rew", "p");
  step(profile.countdownSeconds + 0.1);
  EXPECT_EQ(rewards.load(), 2);
  sdk::FullScreenAdScreen::close();
  step(0.1);
  EXPECT_EQ(hidden.load(), 2);
  EXPECT_EQ(revenue.load(), 2);
  EXPECT_EQ(sdk::FullScreenAdScreen::presented(), (std::vector<std::string>{"Rewarded", "Rewarded"}));
}

// The profile's reward order: the reward before hidden, after it, or never; an ad closed before
// its countdown ends earns nothing in any order.
TEST_F(AdSdkStandIns, AMaxRewardedAdRaisesItsRewardOnTheSideOfHiddenTheProfileSays) {
  using sdk::RewardOrder;
  const struct {
    RewardOrder order;
    bool watched;
    std::vector<std::string> events;
  } cases[] = {
      {RewardOrder::RewardFirst, true, {"reward", "hidden"}},
      {RewardOrder::HiddenFirst, true, {"hidden", "reward"}},
      {RewardOrder::NoReward, true, {"hidden"}},
      {RewardOrder::RewardFirst, false, {"hidden"}},
      {RewardOrder::HiddenFirst, false, {"hidden"}},
  };
  for (const auto& c : cases) {
    const std::string what = std::string(sdk::rewardOrderName(c.order)) + (c.watched ? ", watched" : ", closed early");
    resetAll();
    now = 0;
    ASSERT_TRUE(AdProfiles::setRewardOrder("max", c.order));
    startMax();
    std::mutex m;
    std::vector<std::string> events;
    auto note = [&](const char* event) {
      std::lock_guard lock(m);
      events.push_back(event);
    };
    max::MaxSdkCallbacks::Rewarded().OnAdReceivedRewardEvent.Add(
        [&](const std::string&, const max::Reward&, const max::AdInfo&) { note("reward"); });
    max::MaxSdkCallbacks::Rewarded().OnAdHiddenEvent.Add([&](const std::string&, const max::AdInfo&) { note("hidden"); });
    max::MaxSdk::LoadRewardedAd("rew");
    step(0.6);
    max::MaxSdk::ShowRewardedAd("rew", "p");
    step(0.1);
    ASSERT_TRUE(c.watched ? sdk::FullScreenAdScreen::complete() : sdk::FullScreenAdScreen::close()) << what;
    step(0.1);
    std::lock_guard lock(m);
    EXPECT_EQ(events, c.events) << what;
  }
}

// Provokes both refusals in turn. The first show comes before any load. Later both ads are loaded,
// the interstitial takes the screen, and the rewarded ad is refused although it is ready.
TEST_F(AdSdkStandIns, MaxShowsFailWithNotReadyAndAlreadyShowing) {
  startMax();
  std::vector<int> codes;
  // The handlers append on the SDK's thread, and a vector, unlike a counter, can't simply be made
  // atomic.
  std::mutex m;
  for (auto* events : {&max::MaxSdkCallbacks::Interstitial(), &max::MaxSdkCallbacks::Rewarded()}) {
    events->OnAdDisplayFailedEvent.Add([&](const std::string&, const max::ErrorInfo& e, const max::AdInfo&) {
      std::lock_guard lock(m);
      codes.push_back(e.Code);
    });
  }
  max::MaxSdk::ShowInterstitial("inter", "p");
  max::MaxSdk::LoadInterstitial("inter");
  max::MaxSdk::LoadRewardedAd("rew");
  step(0.6);
  max::MaxSdk::ShowInterstitial("inter", "p");
  max::MaxSdk::ShowRewardedAd("rew", "p");
  step(0.1);
  EXPECT_EQ(codes, (std::vector<int>{max::ErrorCode::FullscreenAdNotReady, max::ErrorCode::FullscreenAdAlreadyShowing}));
}

TEST_F(AdSdkStandIns, AppOpenAdsExpireFourHoursAfterTheirLoad) {
  startMax();
  startAdmob();
  std::shared_ptr<admob::AppOpenAd> ad;
  admob::AppOpenAd::Load("ca-app", {}, [&](std::shared_ptr<admob::AppOpenAd> a, const admob::LoadAdError*) { ad = a; });
  max::MaxSdk::LoadAppOpenAd("open");
  step(0.6);
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->CanShowAd());
  EXPECT_TRUE(max::MaxSdk::IsAppOpenAdReady("open"));
  // Jumps in a single frame, as stepping there would take about 144000. The ads had loaded by 2.6
  // s, so 14401 s later they are past the 14400 s limit whenever exactly they arrived.
  now += 4 * 3600.0 + 1;
  SdkWorker::frame(now);
  EXPECT_FALSE(ad->CanShowAd());
  EXPECT_FALSE(max::MaxSdk::IsAppOpenAdReady("open"));
}

TEST_F(AdSdkStandIns, AdmobPaysInMicrosAndAShownAdCannotBeShownAgain) {
  startAdmob();
  std::shared_ptr<admob::RewardedAd> ad;
  admob::RewardedAd::Load("ca-rew", {}, [&](std::shared_ptr<admob::RewardedAd> a, const admob::LoadAdError*) { ad = a; });
  step(0.6);
  ASSERT_TRUE(ad);
  std::atomic<int64_t> micros{0};
  std::atomic<int> rewards{0}, failures{0};
  ad->OnAdPaid.Add([&](const admob::AdValue& v) { micros = v.Value; });
  // Adds 1 only for the reuse code, so a failure of another kind would leave the count at 0 and
  // fail the test.
  ad->OnAdFullScreenContentFailed.Add([&](const admob::AdError& e) { failures += e.Code == admob::ErrorCode::AdReused; });
  ad->Show([&](admob::Reward) { ++rewards; });
  step(0.1);
  // The payment is reported before the countdown is completed, and the profile's figure is
  // compared without scaling, so it is already in micros for AdMob.
  EXPECT_EQ(micros.load(), static_cast<int64_t>(AdProfiles::get("admob").format(AdKind::Rewarded).revenue));
  ASSERT_TRUE(sdk::FullScreenAdScreen::complete());
  step(0.1);
  EXPECT_EQ(rewards.load(), 1);
  EXPECT_FALSE(ad->CanShowAd());
  // The handlers stay attached after the first showing, which is how this refused call is still
  // heard.
  ad->Show(nullptr);
  step(0.1);
  EXPECT_EQ(failures.load(), 1);
}

TEST_F(AdSdkStandIns, BannersAreOnScreenOnceLoadedAndStayHiddenThroughRefreshes) {
  startMax();
  startAdmob();
  // Creating and loading a MAX banner does not display it; that takes ShowBanner. The AdMob banner
  // next to it appears by itself.
  max::MaxSdk::CreateBanner("ban", max::AdViewPosition::BottomCenter);
  max::MaxSdk::StartBannerAutoRefresh("ban");
  auto admobBanner = admob::BannerView::Create("ca-ban", admob::AdSize::Banner(), admob::AdPosition::Bottom);
  admobBanner->LoadAd({});
  step(0.6);
  EXPECT_TRUE(admobBanner->Visible()) << "an AdMob banner shows itself when it loads";
  admobBanner->Hide();
  // Also proves that the MAX banner, created but not yet shown, isn't visible. The argument picks
  // the kind of view: false for banners, true for MRECs.
  EXPECT_FALSE(sdk::AdViews::anyOnScreen(false));
  max::MaxSdk::ShowBanner("ban");
  EXPECT_TRUE(sdk::AdViews::anyOnScreen(false));
  max::MaxSdk::HideBanner("ban");
  // One second beyond the AdMob refresh interval, so a refresh falls due while both banners are
  // hidden.
  step(AdProfiles::get("admob").refreshSeconds + 1);
  EXPECT_FALSE(sdk::AdViews::anyOnScreen(false)) << "a refresh keeps hidden banners hidden";
  max::MaxSdk::CreateMRec("mrec", 10, 20);
  step(0.6);
  max::MaxSdk::ShowMRec("mrec");
  EXPECT_TRUE(sdk::AdViews::anyOnScreen(true));
  max::MaxSdk::DestroyMRec("mrec");
  EXPECT_FALSE(sdk::AdViews::anyOnScreen(true));
}

// Each loaded banner or MRec pays once, when it is first on screen: a view created hidden pays when
// it is shown, a refresh pays again only while on screen, and a view hidden by the loaded handler
// (an ad the game does not want) pays nothing.
TEST_F(AdSdkStandIns, BannersAndMRecsPayOnlyForAnAdOnScreen) {
  startMax();
  startAdmob();
  std::atomic<int> maxBanner{0}, maxMRec{0}, admobBanner{0};
  max::MaxSdkCallbacks::Banner().OnAdRevenuePaidEvent.Add([&](const std::string&, const max::AdInfo&) { ++maxBanner; });
  max::MaxSdkCallbacks::MRec().OnAdRevenuePaidEvent.Add([&](const std::string&, const max::AdInfo&) { ++maxMRec; });
  max::MaxSdk::CreateBanner("ban", max::AdViewPosition::BottomCenter);
  max::MaxSdk::StartBannerAutoRefresh("ban");
  max::MaxSdk::CreateMRec("mrec", max::AdViewPosition::Centered);
  step(0.6);
  EXPECT_EQ(maxBanner.load() + maxMRec.load(), 0) << "loaded, never shown";
  max::MaxSdk::ShowBanner("ban");
  max::MaxSdk::ShowMRec("mrec");
  max::MaxSdk::ShowBanner("ban");
  step(0.1);
  EXPECT_EQ(maxBanner.load(), 1) << "shown twice, one ad";
  EXPECT_EQ(maxMRec.load(), 1);
  const double refresh = AdProfiles::get("max").refreshSeconds;
  step(refresh + 1);
  EXPECT_EQ(maxBanner.load(), 2) << "refreshed on screen";
  max::MaxSdk::HideBanner("ban");
  step(2 * refresh + 1);
  EXPECT_EQ(maxBanner.load(), 2) << "refreshed while hidden";

  // AdMob's banner shows itself at its first load; a handler that hides it keeps it from paying.
  auto banner = admob::BannerView::Create("ca-ban", admob::AdSize::Banner(), admob::AdPosition::Bottom);
  banner->OnAdPaid.Add([&](const admob::AdValue&) { ++admobBanner; });
  std::weak_ptr<admob::BannerView> weak = banner;
  banner->OnBannerAdLoaded.Add([weak] {
    if (auto b = weak.lock()) b->Hide();
  });
  banner->LoadAd({});
  step(0.6);
  EXPECT_EQ(admobBanner.load(), 0) << "hidden by its loaded handler";
  banner->Show();
  step(0.1);
  EXPECT_EQ(admobBanner.load(), 1) << "shown";
}

TEST_F(AdSdkStandIns, AProfileThatDoesNotParseIsRefusedAndUnknownEntriesAreSkipped) {
  std::string error;
  EXPECT_FALSE(AdProfiles::loadText("{ not json", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(AdProfiles::loadText("[1, 2]", error));
  ASSERT_TRUE(AdProfiles::loadText(R"({"max": {"countryCode": "DE", "formats": {
      "Rewarded": {"outcome": "nofill"}, "Popup": {"outcome": "fail"}, "Banner": {"outcome": "sometimes"}}},
      "unity": {}})", error));
  const auto max = AdProfiles::get("max");
  EXPECT_EQ(max.countryCode, "DE");
  EXPECT_EQ(max.format(AdKind::Rewarded).outcome, AdOutcome::NoFill);
  EXPECT_EQ(max.format(AdKind::Banner).outcome, AdOutcome::Fill);
  EXPECT_FALSE(AdProfiles::setOutcome("unity", AdKind::Banner, AdOutcome::Fail, 1));
  // The reward order by name; a name it does not know keeps the order it had.
  ASSERT_TRUE(AdProfiles::loadText(R"({"max": {"rewardOrder": "hidden-first"}, "admob": {"rewardOrder": "later"}})", error));
  EXPECT_EQ(AdProfiles::get("max").rewardOrder, sdk::RewardOrder::HiddenFirst);
  EXPECT_EQ(AdProfiles::get("admob").rewardOrder, sdk::RewardOrder::RewardFirst);
}

}  // namespace
