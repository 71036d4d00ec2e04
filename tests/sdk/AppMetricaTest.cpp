/*
 * Drives the AppMetrica reporting calls and checks what reaches the outbox, both as in-memory
 * records and as the JSON-lines file in the data folder. Activation gates everything: reports made
 * earlier are dropped, and later ones are appended in call order after the activation record.
 * Activation state and outbox are static, so the fixture resets both before and after each test.
 */
#include "engine/core/Log.h"
#include "sdk/Outbox.h"
#include "sdk/SdkEnvironment.h"
#include "sdk/appmetrica/AppMetrica.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace qv;
using namespace qv::appmetrica;
using nlohmann::json;

class AppMetricaStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    sdk::SdkEnvironment::setDataFolder(dir.path().string());
    sdk::Outbox::clear();
    AppMetrica::Reset();
  }
  void TearDown() override {
    sdk::SdkEnvironment::setDataFolder("");
    sdk::Outbox::clear();
    AppMetrica::Reset();
  }
  // The key is recognisable text so that a search of the outbox file can prove it was not written.
  static AppMetricaConfig config() {
    AppMetricaConfig c;
    c.apiKey = "secret-api-key-1234";
    return c;
  }
  test::TempDir dir{"appmetrica"};
};

TEST_F(AppMetricaStandIn, DropsReportsBeforeActivationAndKeepsTheKeyOutOfTheOutbox) {
  AppMetrica::ReportEvent("Early");
  AppMetrica::Activate(config());
  AppMetrica::Activate(config());  // a second activation is ignored
  AppMetrica::ReportEvent("Monetization", R"({"PrivacyPolicy":"Show"})");

  const auto records = sdk::Outbox::records("appmetrica");
  // One activation and one event: the early report is not queued for later, and the repeated
  // activation adds no record.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["type"], "activation");
  EXPECT_EQ(records[0]["sessionTimeout"], 10);
  EXPECT_EQ(records[1]["name"], "Monetization");
  EXPECT_EQ(records[1]["parameters"], json({{"PrivacyPolicy", "Show"}}));
  EXPECT_FALSE(sdk::Outbox::hasEvent("appmetrica", "Early"));
  EXPECT_TRUE(sdk::Outbox::hasEvent("appmetrica", "Monetization"));
  EXPECT_FALSE(sdk::Outbox::hasEvent("firebase", "Monetization"));

  std::ifstream in(dir.file("outbox/appmetrica.jsonl"));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Searching for the start of the key also catches a copy that was cut short.
  EXPECT_EQ(text.find("secret-api-key"), std::string::npos);
  int lines = 0;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line); ++lines) EXPECT_TRUE(json::accept(line)) << line;
  EXPECT_EQ(lines, 2);
}

TEST_F(AppMetricaStandIn, RefusesAnEmptyKeyAndBadParameters) {
  AppMetrica::Activate({});
  EXPECT_FALSE(AppMetrica::IsActivated());
  AppMetrica::Activate(config());
  AppMetrica::ReportEvent("Broken", "{not json");
  AppMetrica::ReportEvent("Array", "[1, 2]");
  // 80000 nested brackets must neither exhaust the stack nor lose the event; it is recorded
  // without parameters, like the malformed text and the array.
  AppMetrica::ReportEvent("Deep", std::string(80000, '[') + std::string(80000, ']'));
  AppMetrica::ReportExternalAttribution({AttributionSource::Adjust, std::string(80000, '{')});
  AppMetrica::ReportUnhandledException("std::runtime_error", "boom", "");
  AdRevenue revenue;
  revenue.adRevenue = 0.05;
  revenue.currency = "USD";
  revenue.adType = AdType::Banner;
  revenue.payload = {{"5.2.0", "Admob"}};
  AppMetrica::ReportAdRevenue(revenue);

  const auto records = sdk::Outbox::records("appmetrica");
  // The empty key leaves no record, so index 0 is the successful activation, 1 to 3 are the
  // events, 4 the attribution, 5 the exception and 6 the ad revenue.
  ASSERT_EQ(records.size(), 7u);
  EXPECT_FALSE(records[1].contains("parameters"));
  EXPECT_FALSE(records[2].contains("parameters"));
  EXPECT_FALSE(records[3].contains("parameters"));
  // Unparsable attribution becomes an empty object, whereas bad event parameters are left out of
  // the record altogether.
  EXPECT_EQ(records[4]["attribution"], json::object());
  EXPECT_EQ(records[5]["message"], "boom");
  EXPECT_EQ(records[6]["adType"], "banner");
  EXPECT_EQ(records[6]["payload"]["5.2.0"], "Admob");
}

}  // namespace
