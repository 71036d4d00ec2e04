#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Reachability.h"
#include "engine/harness/Harness.h"
#include "engine/store/Prefs.h"
#include "sdk/Outbox.h"
#include "sdk/SdkClock.h"
#include "sdk/SdkEnvironment.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/ump/ConsentFormOverlay.h"
#include "sdk/ump/ConsentInformation.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

using namespace qv;
using nlohmann::json;

class StandIns : public ::testing::Test {
 protected:
  void SetUp() override {
    sdk::SdkEnvironment::setDataFolder(dir.path().string());
    reset();
  }
  // The reset runs while the temporary folder is still set, so whatever it touches there stays
  // inside the test's own directory.
  void TearDown() override {
    reset();
    sdk::SdkEnvironment::setDataFolder("");
    Reachability::clearOverride();
  }
  // Static and separate from SetUp because the fetch test also calls it between its two passes.
  static void reset() {
    sdk::Outbox::clear();
    firebase::FirebaseApp::Reset();
    firebase::FirebaseRemoteConfig::Reset();
    adjust::Adjust::Reset();
    ump::ConsentInformation::Reset();
    Log::clearHistory();
  }
  // The unnamed stream is destroyed at the end of the statement, so the file is complete before a
  // fetch can read it. Opening it truncates, so a second call replaces the earlier values.
  void writeServer(const std::string& text) {
    std::filesystem::create_directories(dir.path() / "firebase");
    std::ofstream(dir.file("firebase/remote_config.json")) << text;
  }
  test::TempDir dir{"standins"};
};

TEST_F(StandIns, CallbacksComeOnAnSdkThreadOnceTheirEngineTimeHasPassed) {
  Harness h;
  const auto mainThread = std::this_thread::get_id();
  std::thread::id answeredOn;
  int answers = 0;
  firebase::FirebaseApp::SetDependencyResult(firebase::DependencyStatus::UnavailableOther, 2.0f);
  // The lambda captures locals by reference and runs on another thread, so it has to finish before
  // the test returns. The count of pending callbacks reaching 0 confirms that.
  firebase::FirebaseApp::CheckAndFixDependenciesAsync([&](firebase::DependencyStatus s) {
    EXPECT_EQ(s, firebase::DependencyStatus::UnavailableOther);
    answeredOn = std::this_thread::get_id();
    ++answers;
  });
  h.world().setTimeScale(0);  // latencies run on unscaled time
  // The latency is 2.0 s: at 1.9 nothing may have arrived, and the further 0.2 brings the total to
  // 2.1, past the due time.
  h.stepSeconds(1.9);
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(sdk::SdkClock::Pending(), 1);
  h.stepSeconds(0.2);
  EXPECT_EQ(answers, 1);
  EXPECT_NE(answeredOn, mainThread);
  EXPECT_EQ(sdk::SdkClock::Pending(), 0);
}

TEST_F(StandIns, RemoteValuesComeFromTheServerFileAfterActivationWithTheirSource) {
  Harness h;
  writeServer(R"({"AdsSettings": {"InGameAd": 45}, "Vuvizu_Enabled": "yes", "Count": 7, "Bad": "x1"})");
  // Count exists in both places, 3 here and 7 on the server, to show which one wins at each stage.
  // Vuvizu_MaxValue exists only as a default, so it must still be found after activation.
  firebase::FirebaseRemoteConfig::SetDefaultsAsync({{"Vuvizu_MaxValue", 0.15}, {"Count", std::int64_t{3}}}, {});
  firebase::ValueInfo info;
  EXPECT_EQ(firebase::FirebaseRemoteConfig::GetLong("Count", &info), 3);
  EXPECT_EQ(info.source, firebase::ValueSource::DefaultValue);

  bool fetched = false;
  firebase::FirebaseRemoteConfig::FetchAsync(0, [&](bool done) { fetched = done; });
  // The fetch callback and the fetch status both report success here, yet Count stays 3 until
  // ActivateAsync has completed.
  h.stepSeconds(0.4);
  ASSERT_TRUE(fetched);
  EXPECT_EQ(firebase::FirebaseRemoteConfig::GetInfo().last_fetch_status, firebase::LastFetchStatus::Success);
  EXPECT_EQ(firebase::FirebaseRemoteConfig::GetLong("Count"), 3) << "fetched values wait for activation";
  firebase::FirebaseRemoteConfig::ActivateAsync({});
  h.stepSeconds(0.1);

  // A nested object is handed out as compact JSON text, so the space after the colon in the server
  // file is gone.
  EXPECT_EQ(firebase::FirebaseRemoteConfig::GetString("AdsSettings", &info), R"({"InGameAd":45})");
  EXPECT_EQ(info.source, firebase::ValueSource::RemoteValue);
  EXPECT_TRUE(firebase::FirebaseRemoteConfig::GetBoolean("Vuvizu_Enabled", &info));
  EXPECT_EQ(firebase::FirebaseRemoteConfig::GetLong("Count", &info), 7);
  EXPECT_EQ(info.source, firebase::ValueSource::RemoteValue);
  // Compared as float, because 0.15 has no exact binary form and an exact comparison would depend
  // on how the value was stored.
  EXPECT_FLOAT_EQ(static_cast<float>(firebase::FirebaseRemoteConfig::GetDouble("Vuvizu_MaxValue", &info)), 0.15f);
  EXPECT_EQ(info.source, firebase::ValueSource::DefaultValue);
  // The key is present on the server, but "x1" is not a number. The result falls back to 0 with a
  // static source, and the conversion flag tells this apart from a successfully read zero.
  EXPECT_EQ(firebase::FirebaseRemoteConfig::GetLong("Bad", &info), 0);
  EXPECT_FALSE(info.conversion_successful);
  EXPECT_EQ(info.source, firebase::ValueSource::StaticValue);
  EXPECT_EQ(firebase::FirebaseRemoteConfig::GetString("Unknown", &info), "");
  EXPECT_EQ(info.source, firebase::ValueSource::StaticValue);
}

TEST_F(StandIns, AFetchFailsWithoutTheServerFileOrTheInternet) {
  // Each pass leaves one cause of failure: online with the server file removed, then offline with
  // a valid file in place.
  for (bool online : {true, false}) {
    reset();
    Harness h;
    if (!online) {
      writeServer(R"({"Count": 7})");
      Reachability::setOverride(NetworkReachability::NotReachable);
    } else {
      std::filesystem::remove_all(dir.path() / "firebase");
    }
    firebase::FirebaseRemoteConfig::FetchAsync(0, {});
    h.stepSeconds(0.4);
    EXPECT_EQ(firebase::FirebaseRemoteConfig::GetInfo().last_fetch_status, firebase::LastFetchStatus::Failure)
        << "online " << online;
    // Cleared inside the loop so that the override does not outlive its pass.
    Reachability::clearOverride();
  }
}

TEST_F(StandIns, AFetchServesTheDataFoldersOwnValuesElseTheShippedOnes) {
  const std::string shipped = dir.file("shipped.json");
  struct Case {
    const char* what;
    const char* own;          // the data folder's file; nullptr: none
    const char* shippedText;  // nullptr: the shipped file is named but missing
    bool down;
    std::int64_t count;       // 0: the fetch fails
  };
  const Case cases[] = {
      {"the data folder's own file wins", R"({"Count": 7})", R"({"Count": 8})", false, 7},
      {"a server that is down serves neither", R"({"Count": 7})", R"({"Count": 8})", true, 0},
      // A reset (a new launch) brings the server up again.
      {"without an own file, the shipped values", nullptr, R"({"Count": 8})", false, 8},
      {"a shipped file that is no object", nullptr, "[8]", false, 0},
      {"a shipped file that is missing", nullptr, nullptr, false, 0},
  };
  for (const Case& c : cases) {
    reset();
    Harness h;
    std::filesystem::remove_all(dir.path() / "firebase");
    std::filesystem::remove(shipped);
    if (c.own) writeServer(c.own);
    if (c.shippedText) std::ofstream(shipped) << c.shippedText;
    firebase::FirebaseRemoteConfig::SetShippedServerFile(shipped);
    if (c.down) firebase::FirebaseRemoteConfig::SetServerDown(true);
    firebase::FirebaseRemoteConfig::FetchAsync(0, {});
    h.stepSeconds(0.4);
    firebase::FirebaseRemoteConfig::ActivateAsync({});
    h.stepSeconds(0.1);
    const auto status = firebase::FirebaseRemoteConfig::GetInfo().last_fetch_status;
    EXPECT_EQ(status, c.count ? firebase::LastFetchStatus::Success : firebase::LastFetchStatus::Failure) << c.what;
    EXPECT_EQ(firebase::FirebaseRemoteConfig::GetLong("Count"), c.count) << c.what;
  }
}

TEST_F(StandIns, AdjustReportsItsStartWithoutTheTokenAndDeliversTheAttribution) {
  Harness h;
  adjust::Adjust::TrackAdRevenue(adjust::AdjustAdRevenue("admob_sdk"));  // before the start: dropped
  std::string network;
  adjust::AdjustConfig config;
  config.appToken = "secret-token-42";
  // The delegate writes to a local by reference, so network must outlive the delivery; stepping
  // 1.1 s lets it arrive before the check.
  config.attributionChangedDelegate = [&](const adjust::AdjustAttribution& a) { network = a.network; };
  adjust::Adjust::InitSdk(config);
  adjust::AdjustAdRevenue revenue("admob_sdk");
  revenue.SetRevenue(0.01, "USD");
  adjust::Adjust::TrackAdRevenue(revenue);
  h.stepSeconds(1.1);
  EXPECT_EQ(network, "Organic");

  const auto records = sdk::Outbox::records("adjust");
  // The revenue tracked before InitSdk is missing, which leaves the start record followed by the
  // one later report.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["type"], "start");
  EXPECT_EQ(records[1]["type"], "ad_revenue");
  EXPECT_EQ(records[1]["source"], "admob_sdk");
  // The whole record is searched as text, so the token is caught under whatever field name it
  // might appear.
  EXPECT_EQ(records[0].dump().find("secret-token"), std::string::npos);
}

TEST_F(StandIns, TheConsentFormWritesThePurposesAndHoldsFocusWhileItIsUp) {
  Harness h;
  Application::setFocus(true);
  struct Case {
    const char* what;
    ump::ConsentRequestParameters parameters;
    ump::DeviceRegion region;
    ump::ConsentStatus status;
  };
  ump::ConsentRequestParameters debugEea;
  // The debug geography counts only when the device is in the test list: "SIMULATOR" matches this
  // device, while the id in the next case does not, and the real region applies.
  debugEea.DebugSettings = ump::ConsentDebugSettings{ump::DebugGeography::EEA, {"SIMULATOR"}};
  ump::ConsentRequestParameters debugOtherDevice;
  debugOtherDevice.DebugSettings = ump::ConsentDebugSettings{ump::DebugGeography::EEA, {"0F1E2D3C"}};
  ump::ConsentRequestParameters underAge;
  underAge.TagForUnderAgeOfConsent = true;
  const Case cases[] = {
      {"debug EEA on a test device", debugEea, ump::DeviceRegion::Other, ump::ConsentStatus::Required},
      {"debug EEA on another device", debugOtherDevice, ump::DeviceRegion::Other, ump::ConsentStatus::NotRequired},
      {"a regulated device", {}, ump::DeviceRegion::Regulated, ump::ConsentStatus::Required},
      {"under the age of consent", underAge, ump::DeviceRegion::Regulated, ump::ConsentStatus::NotRequired},
  };
  for (const Case& c : cases) {
    // Consent state is static, so each case starts from a reset and sets its region before Update
    // evaluates it.
    ump::ConsentInformation::Reset();
    ump::ConsentInformation::SetDeviceRegion(c.region);
    bool updated = false;
    ump::ConsentInformation::Update(c.parameters, [&](std::optional<ump::FormError> e) { updated = !e; });
    h.stepSeconds(0.3);
    EXPECT_TRUE(updated) << c.what;
    EXPECT_EQ(ump::ConsentInformation::GetConsentStatus(), c.status) << c.what;
    // None of these cases has an answer yet, so ads are allowed exactly when no consent is needed;
    // Required blocks them until the form is answered.
    EXPECT_EQ(ump::ConsentInformation::CanRequestAds(), c.status == ump::ConsentStatus::NotRequired) << c.what;
  }

  ump::ConsentInformation::Reset();
  ump::ConsentInformation::SetDeviceRegion(ump::DeviceRegion::Regulated);
  ump::ConsentInformation::Update({}, {});
  h.stepSeconds(0.3);
  bool closed = false;
  ump::ConsentInformation::LoadAndShowConsentFormIfRequired([&](std::optional<ump::FormError> e) { closed = !e; });
  // The form needs time to load, so an answer given right after the request is refused and changes
  // nothing.
  EXPECT_FALSE(ump::ConsentInformation::Answer("1111")) << "no form on screen yet";
  h.stepSeconds(0.4);
  ASSERT_TRUE(ump::ConsentInformation::FormShowing());
  EXPECT_FALSE(Application::isFocused());
  EXPECT_FALSE(ump::ConsentInformation::Answer("11x1")) << "not a purpose string";
  // The window's "Do not consent" button, in the middle of a 1080 x 1920 screen.
  const auto answer = ump::ConsentFormOverlay::answerAt({540, 910 + 170 + 70}, {1080, 1920});
  // The tap is at x 540, half of 1080, and y 910 + 170 + 70 = 1150. A tap can miss the buttons, so
  // the optional is asserted before it is dereferenced.
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, ump::ConsentInformation::kRejectAll);
  EXPECT_TRUE(ump::ConsentInformation::Answer(*answer));
  // One more frame is run before checking, so that the close callback can be delivered.
  h.stepFrames(1);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(Application::isFocused());
  EXPECT_EQ(Prefs::getString("IABTCF_PurposeConsents"), ump::ConsentInformation::kRejectAll);
  EXPECT_EQ(Prefs::getInt("IABTCF_gdprApplies"), 1);

  // The answer is remembered on the device: the next update finds consent obtained.
  ump::ConsentInformation::Update({}, {});
  h.stepSeconds(0.3);
  EXPECT_EQ(ump::ConsentInformation::GetConsentStatus(), ump::ConsentStatus::Obtained);
  EXPECT_TRUE(ump::ConsentInformation::CanRequestAds());
}

TEST_F(StandIns, AnOutboxThatCannotBeWrittenKeepsEveryReportAndLogsOnce) {
  // A folder where the outbox file should be makes every append fail.
  std::filesystem::create_directories(dir.path() / "outbox" / "adjust.jsonl");
  adjust::AdjustConfig config;
  config.appToken = "t";
  adjust::Adjust::InitSdk(config);
  // One start and three revenue reports make four records, which stay readable in memory although
  // none could be appended to the file.
  for (int i = 0; i < 3; ++i) adjust::Adjust::TrackAdRevenue(adjust::AdjustAdRevenue("admob_sdk"));
  EXPECT_EQ(sdk::Outbox::records("adjust").size(), 4u);
  int failures = 0;
  // The comparison adds 1 for each matching line. Four appends fail but the total must be 1, so
  // repeated failures do not flood the log.
  for (const auto& line : Log::history()) failures += line.find("could not append") != std::string::npos;
  EXPECT_EQ(failures, 1);
}

}  // namespace
