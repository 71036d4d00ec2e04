#include "monetization/consent/ConsentManager.h"

#include "engine/device/SystemInfo.h"
#include "monetization/core/MonetizationInitializeOnLoad.h"
#include "monetization/core/MonetizationPreferences.h"
#include "sdk/ump/ConsentInformation.h"
#include "support/RuntimeRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace qv;

struct CountingAds : IConsentAdsTarget {
  void SetApplovinConsent(bool, bool) override { ++applied; }
  void HoldAppOpenForConsentForm() override {}
  int applied = 0;  // main thread only
};

// The consent flow answers on UMP's threads while SDK threads ask for the decision to be applied
// again and the main loop runs: every application happens on the main thread, each one once.
TEST(ConsentThreads, UmpAnswersAndRequestsFromOtherThreadsLandOnTheMainThread) {
  test::RuntimeRun run;
  SystemInfo::overrideSystemMemorySize(4096);
  CountingAds ads;
  ConsentManager::SetAdsTarget(&ads);
  run.startAnalytics();
  ump::ConsentInformation::SetDeviceRegion(ump::DeviceRegion::Regulated);
  MonetizationInitializeOnLoad::GatherConsent();

  constexpr int kThreads = 4;
  constexpr int kEach = 10;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < kEach; ++i) {
        ConsentManager::UpdateConsentOnMainThread();
        std::this_thread::yield();
      }
    });
  }
  run.step(0.7);
  ASSERT_TRUE(ump::ConsentInformation::FormShowing());
  ump::ConsentInformation::Answer(ump::ConsentInformation::kAcceptAll);
  for (auto& t : threads) t.join();
  run.step(0.1);

  EXPECT_TRUE(MonetizationPreferences::HasUserConsent.Get());
  EXPECT_TRUE(MonetizationPreferences::PersonalizedAds.Get());
  EXPECT_EQ(ads.applied, kThreads * kEach + 1);  // the requests and the flow's own completion
  ConsentManager::SetAdsTarget(nullptr);
  SystemInfo::clearOverrides();
}

}  // namespace
