// Both ad SDK stand-ins on real time fire their events from their own threads (loads, refreshes,
// countdowns, rewards, revenue) while the main loop runs frames and the game asks for every
// format; run under ThreadSanitizer in CI. Rewards must reach the game on the main thread only,
// and at most once per ad watched to its end.
#include "monetization/ads/AdsManager.h"
#include "sdk/adsim/AdProfile.h"
#include "sdk/adsim/FullScreenAdScreen.h"
#include "sdk/adsim/SdkWorker.h"
#include "support/AdsTestHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace qv;

TEST(AdsThreads, SdkEventsFromBothThreadsMeetTheMainLoopSafely) {
  test::AdsTestHarness ads({.loadSeconds = 0.0005});
  for (const char* network : {"max", "admob"}) {
    auto profile = sdk::AdProfiles::get(network);
    profile.initSeconds = 0.001;
    profile.refreshSeconds = 0.002;
    profile.countdownSeconds = 0.001;
    profile.closeButtonSeconds = 0;
    profile.rewardEvents = 2;
    sdk::AdProfiles::set(network, profile);
  }
  sdk::SdkWorker::setRealTime(true);
  AdsManager::Initialize(test::AdsTestHarness::Config());
  const std::thread::id mainThread = std::this_thread::get_id();
  int paid = 0;
  int watched = 0;
  std::atomic<int> offMain{0};
  auto reward = [&] {
    if (std::this_thread::get_id() != mainThread) ++offMain;
    ++paid;
  };
  for (int frame = 0; frame < 4000; ++frame) {
    ads.h().stepFrames(1);
    switch (frame % 9) {
      case 0: AdsManager::ShowBanner(); break;
      case 1: AdsManager::ShowMRec(); break;
      case 2: AdsManager::ShowRewarded("stress", reward); break;
      case 3:
        if (sdk::FullScreenAdScreen::complete()) ++watched;
        break;
      case 4: AdsManager::HideBanner(); break;
      case 5: AdsManager::ShowAppOpen(); break;
      case 6: AdsManager::ShowInterstitial("stress"); break;
      case 7: sdk::FullScreenAdScreen::close(); break;
      case 8: AdsManager::HideMRec(); break;
    }
    if (frame % 97 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // Quiet down: back to the stepped clock, which waits for a running task to end.
  sdk::SdkWorker::setRealTime(false);
  sdk::SdkWorker::frame(0);
  ads.h().stepFrames(2);
  EXPECT_EQ(offMain.load(), 0);
  EXPECT_LE(paid, watched);
  EXPECT_GT(paid, 0) << "rewards arrived while the loop ran";
  EXPECT_GT(ads.Revenues().size(), 0u);
}

}  // namespace
