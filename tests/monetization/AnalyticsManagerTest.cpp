#include "monetization/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "monetization/analytics/AppMetricaAnalyticsNetwork.h"
#include "monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "monetization/analytics/FirebaseVuvizuCampaign.h"
#include "monetization/services/MonetizationServices.h"
#include "sdk/Outbox.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/firebase/FirebaseApp.h"
#include "support/RuntimeRun.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using nlohmann::json;

// Matches on both type and name, so an ad_revenue record is not taken for an event. The value()
// defaults let records without these fields fall through instead of throwing. The result holds
// copies in outbox order, so it stays usable after the outbox is cleared.
std::vector<json> events(const char* service, const char* name) {
  std::vector<json> out;
  for (auto& r : sdk::Outbox::records(service)) {
    if (r.value("type", "") == "event" && r.value("name", "") == name) out.push_back(r);
  }
  return out;
}

// For records that are told apart by type alone, such as "ad_revenue" or "external_attribution".
std::vector<json> recordsOfType(const char* service, const char* type) {
  std::vector<json> out;
  for (auto& r : sdk::Outbox::records(service)) {
    if (r.value("type", "") == type) out.push_back(r);
  }
  return out;
}

// The platform decides the source name Adjust gets: "AppLovin" becomes "applovin_max_sdk" and
// "Admob" becomes "admob_sdk".
AdRevenueInfo impression(double revenue, AdFormat format = AdFormat::Interstitial, std::string platform = "AppLovin") {
  AdRevenueInfo info;
  info.AdFormat = format;
  info.Platform = std::move(platform);
  info.AdSource = "TestNetwork";
  info.AdUnitName = "unit-1";
  info.Revenue = revenue;
  info.Currency = "USD";
  info.AdPlacement = "Sec_InGameAd";
  return info;
}

TEST(Analytics, EventsBeforeInitializeAreLostAndCustomEventsReachTheEventsNetworks) {
  test::RuntimeRun run;
  // AppMetrica is activated ahead of the manager, so the missing records below come from the
  // manager not having started.
  AppMetricaAnalyticsNetwork::Activate();
  MonetizationServices::Analytics::SendEvent("GamePlay", {{"Velmoran", "Start"}});
  AnalyticsManager::ReportAdRevenue(impression(0.5));
  // Starting does not replay the two calls above: nothing was queued for later.
  run.startAnalytics();
  EXPECT_TRUE(events("appmetrica", "GamePlay").empty());
  EXPECT_TRUE(recordsOfType("appmetrica", "ad_revenue").empty());

  MonetizationServices::Analytics::SendEvent("GamePlay", {{"Velmoran", "Complete"}});
  // Firebase records paid impressions under this very name, so a custom event using it would mix
  // with revenue; AppMetrica still takes it.
  MonetizationServices::Analytics::SendEvent("ad_impression");
  ASSERT_EQ(events("appmetrica", "GamePlay").size(), 1u);
  EXPECT_EQ(events("appmetrica", "GamePlay")[0]["parameters"], json({{"Velmoran", "Complete"}}));
  ASSERT_EQ(events("firebase", "GamePlay").size(), 1u);
  EXPECT_EQ(events("firebase", "GamePlay")[0]["parameters"], json({{"Velmoran", "Complete"}}));
  EXPECT_EQ(events("appmetrica", "ad_impression").size(), 1u);
  EXPECT_TRUE(events("firebase", "ad_impression").empty()) << "the name is kept for revenue";
  // Adjust gets revenue from the manager but none of the custom events.
  EXPECT_TRUE(recordsOfType("adjust", "event").empty());
}

TEST(Analytics, FirebaseParametersByTypeWithNestedMapsDroppedButKeptForAppMetrica) {
  test::RuntimeRun run;
  run.startAnalytics();
  EventParameters parameters = EventParameters::object();
  parameters["RemoteSettings"] = {{"InGameAd", 45}};
  parameters["Count"] = 3;
  // Too large for 32 bits, so a narrowed integer would show up in the comparison below.
  parameters["Big"] = 5000000000LL;
  parameters["Ratio"] = 0.5;
  parameters["Name"] = "Ann";
  parameters["On"] = true;
  MonetizationServices::Analytics::SendEvent("Monetization", parameters);

  const auto firebaseEvents = events("firebase", "Monetization");
  ASSERT_EQ(firebaseEvents.size(), 1u);
  // Whole objects are compared, so a leftover RemoteSettings key would fail as well. The bool
  // arrives as the text "True", while numbers keep their type.
  EXPECT_EQ(firebaseEvents[0]["parameters"],
            json({{"Count", 3}, {"Big", 5000000000LL}, {"Ratio", 0.5}, {"Name", "Ann"}, {"On", "True"}}));
  EXPECT_TRUE(Log::contains("[Firebase] Parameter 'RemoteSettings' is a dictionary, and will be ignored. See error code '21' at"));
  EXPECT_EQ(events("appmetrica", "Monetization")[0]["parameters"]["RemoteSettings"], json({{"InGameAd", 45}}));

  // Only the nested map: Firebase gets the event without any parameter.
  MonetizationServices::Analytics::SendEvent("Extras", {{"RemoteSettings", {{"InGameAd", 45}}}});
  ASSERT_EQ(events("firebase", "Extras").size(), 1u);
  // The key itself must be absent; an empty parameters object would not do.
  EXPECT_FALSE(events("firebase", "Extras")[0].contains("parameters"));
}

TEST(Analytics, APaidImpressionReachesEveryRevenueNetworkInItsOwnTerms) {
  test::RuntimeRun run;
  run.startAnalytics();
  AnalyticsManager::ReportAdRevenue(impression(0.002, AdFormat::Banner, "Admob"));

  const auto firebaseImpressions = events("firebase", "ad_impression");
  ASSERT_EQ(firebaseImpressions.size(), 1u);
  EXPECT_EQ(firebaseImpressions[0]["parameters"],
            json({{"ad_platform", "Admob"}, {"ad_source", "TestNetwork"}, {"ad_unit_name", "unit-1"},
                  {"ad_format", "Banner"}, {"value", 0.002}, {"currency", "USD"}, {"ad_placement", "Sec_InGameAd"}}));
  const auto adjustRevenue = recordsOfType("adjust", "ad_revenue");
  ASSERT_EQ(adjustRevenue.size(), 1u);
  EXPECT_EQ(adjustRevenue[0]["source"], "admob_sdk");
  EXPECT_EQ(adjustRevenue[0]["adRevenueNetwork"], "TestNetwork");
  const auto appMetricaRevenue = recordsOfType("appmetrica", "ad_revenue");
  ASSERT_EQ(appMetricaRevenue.size(), 1u);
  EXPECT_EQ(appMetricaRevenue[0]["adType"], "banner");
  EXPECT_EQ(appMetricaRevenue[0]["payload"], json({{"5.2.0", "Admob"}}));

  // AppOpen has no type of its own in AppMetrica and goes out as "other", and a collapsible banner
  // counts as a plain banner.
  const struct {
    AdFormat format;
    const char* adType;
  } types[] = {{AdFormat::Interstitial, "interstitial"}, {AdFormat::Rewarded, "rewarded"}, {AdFormat::AppOpen, "other"},
               {AdFormat::MRec, "mrec"},                 {AdFormat::CollapsibleBanner, "banner"}};
  for (const auto& t : types) {
    // Without this, at(0) would keep returning the first format's record. at() also throws when no
    // record came, which fails the test instead of reading past the end.
    sdk::Outbox::clear();
    AnalyticsManager::ReportAdRevenue(impression(0.001, t.format));
    EXPECT_EQ(recordsOfType("appmetrica", "ad_revenue").at(0)["adType"], t.adType) << t.adType;
    EXPECT_EQ(recordsOfType("adjust", "ad_revenue").at(0)["source"], "applovin_max_sdk");
  }
}

TEST(Analytics, AdjustAttributionReachesAppMetricaAsAnExternalAttribution) {
  test::RuntimeRun run;
  run.startAnalytics();
  // The attribution arrives some time after the start, so frames have to run before it can be
  // forwarded.
  run.step(1.0);
  const auto attributions = recordsOfType("appmetrica", "external_attribution");
  ASSERT_EQ(attributions.size(), 1u);
  EXPECT_EQ(attributions[0]["source"], "adjust");
  EXPECT_EQ(attributions[0]["attribution"]["network"], "Organic");
}

TEST(Analytics, FirebaseUnavailableLeavesTheOtherNetworksAndTurnsTheCampaignOff) {
  test::RuntimeRun run;
  firebase::FirebaseApp::SetDependencyResult(firebase::DependencyStatus::UnavilableMissing);
  // The campaign is switched on here so that its silence below can be put down to Firebase being
  // unavailable.
  MonetizationServices::Remote::AddOrUpdateValue("Vuvizu_Enabled", true);
  run.startAnalytics();
  EXPECT_FALSE(AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>());
  MonetizationServices::Analytics::SendEvent("GamePlay");
  AnalyticsManager::ReportAdRevenue(impression(1.0));
  run.step(0.1);
  EXPECT_EQ(events("appmetrica", "GamePlay").size(), 1u);
  EXPECT_TRUE(events("firebase", "GamePlay").empty());
  EXPECT_EQ(recordsOfType("adjust", "ad_revenue").size(), 1u);
  EXPECT_TRUE(events("firebase", "custom_ad_impression").empty());
  // With the campaign off, not even a running sum is stored: the key does not exist, where a
  // counting campaign would have written one.
  EXPECT_FALSE(Prefs::hasKey(FirebaseVuvizuCampaign::kRevenueKey));
}

// Each case gets its own run, so no sum carries over. In the first, 0.05 + 0.05 = 0.1 stays below
// 0.15, then 0.06 lifts it to 0.16: one event goes out and "0" is stored. The excess of 0.01 is
// not carried into the next round.
TEST(VuvizuCampaign, EmitsOnceTheSumReachesTheThresholdAndRestartsFromZero) {
  const struct {
    const char* what;
    const char* stored;  // "revenue_add" before the run, nullptr for none
    bool enabled;
    std::vector<double> revenues;
    int emitted;
    const char* storedAfter;
  } cases[] = {
      {"0.05 + 0.05 + 0.06 reaches 0.15 at the third", nullptr, true, {0.05, 0.05, 0.06}, 1, "0"},
      {"below the threshold the sum is kept", nullptr, true, {0.05, 0.05}, 0, "0.1"},
      {"a stored sum counts", "0.1", true, {0.06}, 1, "0"},
      {"text that is not a number counts as 0", "abc", true, {0.1}, 0, "0.1"},
      {"the campaign switched off counts nothing", "0.1", false, {0.5}, 0, "0.1"},
  };
  for (const auto& c : cases) {
    test::RuntimeRun run;
    // Written before the start, as if an earlier session had left it.
    if (c.stored) Prefs::setString(FirebaseVuvizuCampaign::kRevenueKey, c.stored);
    // Only the switch is served, so the threshold is the built-in one.
    run.serveRemote(std::string(R"({"Vuvizu_Enabled": )") + (c.enabled ? "true" : "false") + "}");
    run.startAnalytics();
    for (double r : c.revenues) AnalyticsManager::ReportAdRevenue(impression(r));
    run.step(0.1);
    const auto emitted = events("firebase", "custom_ad_impression");
    ASSERT_EQ(static_cast<int>(emitted.size()), c.emitted) << c.what;
    // The "none" default tells a missing key apart from a stored "0".
    EXPECT_EQ(Prefs::getString(FirebaseVuvizuCampaign::kRevenueKey, "none"), c.storedAfter) << c.what;
    if (c.emitted == 0) continue;
    EXPECT_EQ(emitted[0]["parameters"]["currency"], "USD") << c.what;
    // The event carries the whole sum, not the threshold or the last amount. Both emitting cases
    // add up to 0.16, with a tolerance because binary sums of these decimals are inexact.
    EXPECT_NEAR(emitted[0]["parameters"]["value"].get<double>(), 0.16, 1e-9) << c.what;
    const auto monetization = events("appmetrica", "Monetization");
    ASSERT_FALSE(monetization.empty()) << c.what;
    // The latest Monetization event is taken, as there may be earlier ones. Reading the field into
    // a string throws if it was sent as a number, so this also checks that it is text.
    const std::string text = monetization.back()["parameters"]["custom_ad_impression"];
    EXPECT_NEAR(std::stod(text), 0.16, 1e-9) << c.what;
  }
}

// The sum survives a quit that comes right after an impression, with no frame in between: what
// the impression queued for the main thread is stored before the store's last flush. The next
// launch goes on from the stored sum.
TEST(VuvizuCampaign, TheSumOfTheLastImpressionsBeforeAQuitSurvivesTheRestart) {
  const struct {
    std::vector<double> revenues;  // reported just before the quit
    const char* storedAfterRestart;
    int emittedAfterRestart;  // by one more impression of 0.06 in the next launch
  } cases[] = {
      {{0.05, 0.05}, "0.1", 1},
      {{0.05, 0.05, 0.06}, "0", 0},
  };
  for (const auto& c : cases) {
    test::RuntimeRun run(test::RuntimeRun::Store::OnDisk);
    run.serveRemote(R"({"Vuvizu_Enabled": true})");
    run.startAnalytics();
    for (double r : c.revenues) AnalyticsManager::ReportAdRevenue(impression(r));
    run.restart();
    EXPECT_EQ(Prefs::getString(FirebaseVuvizuCampaign::kRevenueKey, "none"), c.storedAfterRestart);
    run.startAnalytics();
    AnalyticsManager::ReportAdRevenue(impression(0.06));
    run.step(0.1);
    EXPECT_EQ(static_cast<int>(events("firebase", "custom_ad_impression").size()), c.emittedAfterRestart)
        << c.storedAfterRestart;
  }
}

TEST(VuvizuCampaign, RevenueTextReadsTheInvariantCultureAndNothingElse) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"0.16", 0.16}, {" 1.5e-2 ", 0.015}, {"+0.5", 0.5}, {"-0.25", -0.25}, {"", 0},   {"abc", 0},
               {"0,16", 0},    {"1.2.3", 0},        {"nan", 0},    {"inf", 0},      {"+-1", 0}, {"0.1x", 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(FirebaseVuvizuCampaign::ParseRevenue(c.text), c.value) << c.text;
  for (double v : {0.0, 0.1, 0.16000000000000003, 123.456, 0.0004, 1e-7, 2.5e20}) {
    EXPECT_EQ(FirebaseVuvizuCampaign::ParseRevenue(FirebaseVuvizuCampaign::RevenueText(v)), v);
  }
}

TEST(VuvizuCampaign, RevenueTextIsWrittenAsTheInvariantCultureWritesADouble) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"},           {0.1, "0.1"},        {0.0004, "0.0004"},
               {0.00001, "1E-05"}, {0.000015, "1.5E-05"}, {0.16000000000000003, "0.16000000000000003"},
               {-0.25, "-0.25"},   {123456789012345.0, "123456789012345"}, {1.5e15, "1.5E+15"}};
  for (const auto& c : cases) EXPECT_EQ(FirebaseVuvizuCampaign::RevenueText(c.value), c.text) << c.text;
}

}  // namespace
