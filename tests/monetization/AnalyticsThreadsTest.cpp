#include "monetization/analytics/AnalyticsManager.h"

#include "engine/store/Prefs.h"
#include "monetization/analytics/FirebaseVuvizuCampaign.h"
#include "monetization/services/MonetizationServices.h"
#include "sdk/Outbox.h"
#include "support/RuntimeRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace qv;

// Impressions reported on several ad-SDK threads at once, while the main loop runs and sends
// events: each amount is counted once, and the campaign emits exactly as often as it would for
// the same impressions one after the other.
TEST(AnalyticsThreads, ImpressionsFromManyThreadsAreEachCountedOnce) {
  test::RuntimeRun run;
  run.serveRemote(R"({"Vuvizu_Enabled": true, "Vuvizu_MaxValue": 0.15})");
  run.startAnalytics();

  constexpr int kThreads = 8;
  constexpr int kEach = 40;
  constexpr double kRevenue = 0.01;
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      ++ready;
      while (ready.load() < kThreads) std::this_thread::yield();
      AdRevenueInfo info;
      info.Platform = "AppLovin";
      info.Revenue = kRevenue;
      info.Currency = "USD";
      for (int i = 0; i < kEach; ++i) AnalyticsManager::ReportAdRevenue(info);
    });
  }
  for (int frame = 0; frame < 20; ++frame) {
    MonetizationServices::Analytics::SendEvent("GamePlay", {{"Velmoran", "Start"}});
    run.harness().stepFrames(1);
  }
  for (auto& t : threads) t.join();
  run.harness().stepFrames(1);

  int expectedEmissions = 0;
  double sum = 0;
  for (int i = 0; i < kThreads * kEach; ++i) {
    sum += kRevenue;
    if (sum >= static_cast<double>(0.15f)) {
      ++expectedEmissions;
      sum = 0;
    }
  }
  int emissions = 0;
  int revenueReports = 0;
  for (const auto& r : sdk::Outbox::records("firebase")) {
    emissions += r.value("name", "") == "custom_ad_impression";
    revenueReports += r.value("name", "") == "ad_impression";
  }
  EXPECT_EQ(revenueReports, kThreads * kEach);
  EXPECT_EQ(emissions, expectedEmissions);
  EXPECT_EQ(Prefs::getString(FirebaseVuvizuCampaign::kRevenueKey), FirebaseVuvizuCampaign::RevenueText(sum));
}

// Impressions on several ad-SDK threads, and the process quits as soon as the last one is in,
// with no frame in between: every amount reaches the stored sum before the store's last flush.
TEST(AnalyticsThreads, ImpressionsOnSdkThreadsRightBeforeAQuitAreAllStored) {
  test::RuntimeRun run(test::RuntimeRun::Store::OnDisk);
  run.serveRemote(R"({"Vuvizu_Enabled": true, "Vuvizu_MaxValue": 100})");
  run.startAnalytics();

  constexpr int kThreads = 6;
  constexpr int kEach = 25;
  constexpr double kRevenue = 0.01;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([] {
      AdRevenueInfo info;
      info.Platform = "Admob";
      info.Revenue = kRevenue;
      info.Currency = "USD";
      for (int i = 0; i < kEach; ++i) AnalyticsManager::ReportAdRevenue(info);
    });
  }
  for (auto& t : threads) t.join();
  run.restart();

  double sum = 0;
  for (int i = 0; i < kThreads * kEach; ++i) sum += kRevenue;
  EXPECT_EQ(Prefs::getString(FirebaseVuvizuCampaign::kRevenueKey, "none"), FirebaseVuvizuCampaign::RevenueText(sum));
}

}  // namespace
