/*
 * Loads configuration records through ConfigurationLoader, first from the shipped data and then
 * from broken or partial files written to a temporary folder. Both fixtures point Resources at
 * their own data root before a load and reset it afterwards, because the roots are shared state. A
 * load returns a record in every case and reports failure through the error string and the log, so
 * the tests check three things together: the record's values, the error text and the log lines. A
 * record that fails keeps the values of a new one.
 */
#include "engine/resource/FileLocations.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "monetization/configurations/AdUnitsConfiguration.h"
#include "monetization/configurations/AdjustConfiguration.h"
#include "monetization/configurations/AppMetricaConfiguration.h"
#include "monetization/configurations/ConfigurationLoader.h"
#include "monetization/configurations/ConsentConfiguration.h"
#include "monetization/configurations/InternetPanelConfiguration.h"
#include "monetization/configurations/MonetizationConfigurationsPath.h"
#include "monetization/configurations/PrivacyConfiguration.h"
#include "monetization/configurations/RemoteConfiguration.h"
#include "monetization/configurations/SDKConfiguration.h"
#include "monetization/core/MonetizationConstants.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace qv;

// Reads the real data folder, so these tests depend on the files in it. The reset in TearDown
// keeps that root from reaching other tests.
class Shipped : public ::testing::Test {
 protected:
  void SetUp() override { Resources::setDataRoots({qv::FileLocations::current().data().string()}); }
  void TearDown() override { Resources::reset(); }
};

// Every record the runtime loads is shipped and valid, so a broken data file fails here and not on
// a player's device.
TEST_F(Shipped, EveryRecordIsPresentAndValid) {
  // One string serves all the loads. Each ASSERT stops the test on an error, so the string is
  // empty again whenever the next load begins.
  std::string error;
  auto sdk = ConfigurationLoader::Load<SDKConfiguration>(MonetizationConfigurationsPath::SDK, &error);
  ASSERT_EQ(error, "") << "sdk";
  EXPECT_TRUE(sdk.AutoInitialize);

  auto adjust = ConfigurationLoader::Load<AdjustConfiguration>(MonetizationConfigurationsPath::Adjust, &error);
  ASSERT_EQ(error, "") << "adjust";
  EXPECT_FALSE(adjust.AppToken.empty());
  EXPECT_EQ(adjust.LogLevel, AdjustLogLevel::Info);

  auto units = ConfigurationLoader::Load<AdUnitsConfiguration>(MonetizationConfigurationsPath::AdUnits, &error);
  ASSERT_EQ(error, "") << "units";
  EXPECT_TRUE(units.ShowAppopenOnLoad);
  EXPECT_FALSE(units.TestAds);
  // Both networks must cover these five formats. The two calls fill the same info, and the AdMob
  // one comes last, so the prefix check below looks at the AdMob unit id.
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner, AdFormat::MRec}) {
    AdUnitIdInfo info;
    EXPECT_TRUE(units.Applovin.TryGetAdUnitInfo(f, info)) << static_cast<int>(f);
    EXPECT_TRUE(units.Admob.TryGetAdUnitInfo(f, info)) << static_cast<int>(f);
    EXPECT_EQ(info.AdUnitId.rfind("ca-app-pub-", 0), 0u);
  }
  // AdMob app ids have a '~' where unit ids have a '/', so this catches a unit id pasted in as the
  // app key.
  EXPECT_NE(units.Admob.AppKey.find('~'), std::string::npos);

  auto consent = ConfigurationLoader::Load<ConsentConfiguration>(MonetizationConfigurationsPath::Consent, &error);
  ASSERT_EQ(error, "") << "consent";
  EXPECT_EQ(consent.Geography, DebugGeography::Disabled);
  ASSERT_EQ(consent.DeviceIds.size(), 3u);
  EXPECT_EQ(consent.DeviceIds[0], "SIMULATOR");

  auto internet = ConfigurationLoader::Load<InternetPanelConfiguration>(MonetizationConfigurationsPath::Internet, &error);
  ASSERT_EQ(error, "") << "internet";
  EXPECT_EQ(internet.Visibility, PanelVisibility::ViaCode);

  auto privacy = ConfigurationLoader::Load<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy, &error);
  ASSERT_EQ(error, "") << "privacy";
  EXPECT_EQ(privacy.PrivacyPolicyLink.rfind("https://www.example.com/", 0), 0u);
  EXPECT_EQ(privacy.PanelPath, "QVMonetization/PrivacyPolicyPanel");

  auto remote = ConfigurationLoader::Load<RemoteConfiguration>(MonetizationConfigurationsPath::Remote, &error);
  ASSERT_EQ(error, "") << "remote";
  // Comparing the text pins the key order along with the values, so adding or moving a field in
  // the record means updating this line.
  EXPECT_EQ(remote.ToJsonText(),
            R"({"ShowInternetPopup":true,"UseAdmobCollapsible":true,"DisableMaxOn2GBDevices":true,)"
            R"("NextInterstitialDelay":10,"InGameAd":30})");

  auto metrica = ConfigurationLoader::Load<AppMetricaConfiguration>(MonetizationConfigurationsPath::AppMetrica, &error);
  ASSERT_EQ(error, "") << "metrica";
  EXPECT_FALSE(metrica.ApiKey.empty());
  EXPECT_EQ(metrica.SessionTimeout, 10);
}

// The test units serve sample ads only: each one belongs to the sample publisher, never to a real
// account.
TEST(Configurations, TestAdsUseTheSamplePublisherForEveryFormatTheyCover) {
  const AdNetworkInfo test = MonetizationConstants::GetAdmobTestAds();
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MRec,
                     AdFormat::CollapsibleBanner}) {
    AdUnitIdInfo out;
    ASSERT_TRUE(test.TryGetAdUnitInfo(f, out)) << static_cast<int>(f);
    EXPECT_EQ(out.AdUnitId.rfind("ca-app-pub-3940256099942544/", 0), 0u) << out.AdUnitId;
  }
  AdUnitIdInfo out;
  // A network without units answers false for a format instead of handing out an empty id.
  EXPECT_FALSE(AdNetworkInfo{}.TryGetAdUnitInfo(AdFormat::Banner, out));
}

// Gives each test an empty data root with a Configurations folder, into which write() puts the
// record that the loader then finds by its path without ".json".
class BadRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "Configurations");
    Resources::setDataRoots({dir.path().string()});
    // Some tests count log lines or expect none, so lines from earlier tests must be gone.
    Log::clearHistory();
  }
  void TearDown() override { Resources::reset(); }
  void write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the next load. Opening it also truncates the file, which lets a test rewrite the same
    // record.
    std::ofstream(dir.path() / "Configurations" / (name + ".json")) << text;
  }
  test::TempDir dir{"bad-records"};
};

TEST_F(BadRecords, FailuresNameTheFileAndTheFieldButNeverTheValue) {
  // Several texts hold the word "secret" where a parser message might quote the input, which the
  // checks below would notice. 1e400 is valid JSON but beyond the range of a double. The last row
  // needs its explicit length of 46: built from a plain C string, it would end at the NUL after 18
  // characters and leave the valid record {"TestAds": false}.
  const struct {
    std::string text;
    const char* mentions;
  } cases[] = {
      {"", "AdUnitsSettings"},
      {"{\"TestAds\": tru", "AdUnitsSettings"},
      {R"({"Admob": {"AppKey": "secret-unterminated)", "not JSON"},
      {"[1, 2]", "AdUnitsSettings"},
      {R"({"TestAds": "yes-secret"})", "field \"TestAds\""},
      {R"({"Admob": {"AppKey": 12}})", "field \"Admob.AppKey\""},
      {R"({"Admob": {"AdUnitsInfo": [{"AdType": "Video"}]}})", "field \"Admob.AdUnitsInfo[0].AdType\""},
      {R"({"Applovin": {"AdUnitsInfo": [{"AdType": 9}]}})", "field \"Applovin.AdUnitsInfo[0].AdType\""},
      {R"({"BannerSettings": {"MrecCustomPosition": {"x": "left-secret"}}})", "field \"BannerSettings.MrecCustomPosition.x\""},
      {R"({"Applovin": []})", "field \"Applovin\""},
      {R"({"TestAds": false, "Admob": {"AppKey": 1e400}})", "out of range"},
      {R"({"TestAds": -1e99999})", "out of range"},
      {std::string("{\"TestAds\": false}\0{\"Admob\": 1, \"x\": \"secret\"}", 46), "NUL byte"},
  };
  for (const auto& c : cases) {
    write("AdUnitsSettings", c.text);
    std::string error;
    // Cleared for each case, so the search for the failure line cannot be satisfied by the case
    // before.
    Log::clearHistory();
    const AdUnitsConfiguration units = ConfigurationLoader::Load<AdUnitsConfiguration>("Configurations/AdUnitsSettings", &error);
    EXPECT_FALSE(error.empty()) << c.text;
    EXPECT_EQ(units.Admob.AppKey, AdUnitsConfiguration{}.Admob.AppKey) << c.text;  // a new record, not half a file
    EXPECT_NE(error.find("AdUnitsSettings.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_EQ(error.find("secret"), std::string::npos) << error;
    EXPECT_TRUE(Log::contains("[SDK] Configuration record failed: ")) << c.text;
    // The log is held to the same rule as the error string: it may name a field but not show its
    // content.
    for (const auto& line : Log::history()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  }
  std::string error;
  // A missing file is handled like a broken one: a usable new record comes back, and the error
  // names the path.
  EXPECT_TRUE(ConfigurationLoader::Load<SDKConfiguration>("Configurations/Missing", &error).AutoInitialize);
  EXPECT_FALSE(error.empty());
  EXPECT_NE(error.find("Missing"), std::string::npos) << error;
}

// A key given twice keeps the last value, with one line naming it.
TEST_F(BadRecords, ARepeatedKeyIsNamedAndTheLastOneWins) {
  // The two values differ from each other and from the default of 30, so 60 can only come from the
  // second entry.
  write("DefaultRemoteSettings", R"({"InGameAd": 45, "NextInterstitialDelay": 5, "InGameAd": 60})");
  std::string error;
  auto record = ConfigurationLoader::Load<RemoteConfiguration>("Configurations/DefaultRemoteSettings", &error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(record.InGameAd, 60);
  EXPECT_EQ(record.NextInterstitialDelay, 5);
  int lines = 0;
  // The comparison adds 1 for each line with the [SDK] tag. A count of 1 means that the repeated
  // key was reported once and nothing else was logged under the tag.
  for (const auto& line : Log::history()) lines += line.find("[SDK]") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(Log::contains("DefaultRemoteSettings.json: key \"InGameAd\" is given more than once"));
}

// A field that does not read as an int fails the record, which then keeps a new record's values
// (InGameAd 30), never half of the file.
TEST_F(BadRecords, IntFieldsAreStrict) {
  // An int ends at 2147483647, so 3000000000 does not fit; silently narrowed to 32 bits it would
  // become -1294967296. The value true is refused too, although it could be converted to 1. The
  // empty object is valid and leaves the default.
  const std::pair<const char*, bool> cases[] = {
      {R"({"InGameAd": 45})", true},        {R"({"InGameAd": 4.5})", false},
      {R"({"InGameAd": 3000000000})", false}, {R"({"InGameAd": -3000000000})", false},
      {R"({"InGameAd": true})", false},     {R"({})", true},
  };
  for (auto [text, ok] : cases) {
    write("DefaultRemoteSettings", text);
    std::string error;
    auto record = ConfigurationLoader::Load<RemoteConfiguration>("Configurations/DefaultRemoteSettings", &error);
    EXPECT_EQ(error.empty(), ok) << text;
    // The condition groups as (ok && text is not "{}") ? 45 : 30. The std::string is needed to
    // compare characters, since text is a plain pointer.
    EXPECT_EQ(record.InGameAd, ok && std::string(text) != "{}" ? 45 : 30) << text;
  }
}

// A record file may leave any field out: the record loads, and the field keeps a new record's value.
TEST_F(BadRecords, LeftOutFieldsKeepTheValuesOfANewRecord) {
  for (const std::string& path : {MonetizationConfigurationsPath::SDK, MonetizationConfigurationsPath::Consent,
                                  MonetizationConfigurationsPath::AppMetrica}) {
    // write() adds the folder and the extension itself, so the part up to the slash is cut off
    // here. This works as long as these paths start with "Configurations/".
    write(path.substr(path.find('/') + 1), "{}");
  }
  const SDKConfiguration newSdk;
  auto sdk = ConfigurationLoader::Load<SDKConfiguration>(MonetizationConfigurationsPath::SDK);
  EXPECT_EQ(sdk.AutoInitialize, newSdk.AutoInitialize);

  const ConsentConfiguration newConsent;
  auto consent = ConfigurationLoader::Load<ConsentConfiguration>(MonetizationConfigurationsPath::Consent);
  EXPECT_EQ(consent.PauseTimeScale, newConsent.PauseTimeScale);
  EXPECT_EQ(consent.MuteAudioListener, newConsent.MuteAudioListener);
  EXPECT_EQ(consent.Geography, newConsent.Geography);
  EXPECT_EQ(consent.DeviceIds, newConsent.DeviceIds);

  const AppMetricaConfiguration newMetrica;
  auto metrica = ConfigurationLoader::Load<AppMetricaConfiguration>(MonetizationConfigurationsPath::AppMetrica);
  EXPECT_EQ(metrica.Logs, newMetrica.Logs);
  EXPECT_EQ(metrica.CrashReporting, newMetrica.CrashReporting);
  EXPECT_EQ(metrica.NativeCrashReporting, newMetrica.NativeCrashReporting);
  EXPECT_EQ(metrica.SessionsAutoTracking, newMetrica.SessionsAutoTracking);
  EXPECT_EQ(metrica.SessionTimeout, newMetrica.SessionTimeout);
  // The loads above pass no error string, so this check speaks for all of them: a record that
  // failed would have left a line in the log.
  EXPECT_TRUE(Log::history().empty());
}

// Seeded mutations of a valid record: the loader either accepts the text or names the file;
// nothing crashes or hangs.
TEST_F(BadRecords, MutatedRecordsNeverCrashTheLoader) {
  // Mixes nested objects, an array and enums given both by name and by number, so that edits reach
  // many branches of the reader.
  const std::string base = R"({"ShowAppopenOnLoad":true,"TestAds":false,"BannerSettings":{"bannerSize":"Adaptive",)"
                           R"("BannerPosition":3,"MrecPosition":"Bottom","MrecCustomPosition":{"x":0,"y":0}},)"
                           R"("Admob":{"AppKey":"ca-app-pub-0~0","AdUnitsInfo":[{"AdType":"Banner","AdUnitId":"x"}]}})";
  // Mostly characters with a meaning in JSON, which keeps many mutations close to valid. The byte
  // 0x01 is a raw control character and 0xff can't occur in UTF-8.
  const char alphabet[] = "{}[]\":,0123456789.-truefalsn \\\x01\xff";
  // The standard fixes the output of mt19937 for a given seed, so a failing round fails again on
  // the next run. Adding or removing a draw below changes all the rounds after it.
  std::mt19937 rng(20251006);
  for (int round = 0; round < 400; ++round) {
    std::string text = base;
    const int edits = 1 + static_cast<int>(rng() % 6);
    // Erasing can use up the whole text; the second condition then ends the edits before the
    // modulo divides by zero.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const size_t at = rng() % text.size();
      switch (rng() % 3) {
        // Removes one to four characters; erase() cuts the count short at the end of the text.
        case 0: text.erase(at, 1 + rng() % 4); break;
        // The -1 leaves out the literal's closing NUL, so that byte is not drawn.
        case 1: text.insert(at, 1, alphabet[rng() % (sizeof(alphabet) - 1)]); break;
        default: text[at] = alphabet[rng() % (sizeof(alphabet) - 1)]; break;
      }
    }
    write("AdUnitsSettings", text);
    std::string error;
    ConfigurationLoader::Load<AdUnitsConfiguration>("Configurations/AdUnitsSettings", &error);
    // Success is a proper outcome here, since some edits, such as one digit replaced by another,
    // leave a valid record.
    if (!error.empty()) {
      EXPECT_NE(error.find("AdUnitsSettings"), std::string::npos) << text;
    }
  }
}

}  // namespace
