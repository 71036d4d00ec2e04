#include "monetization/remote/RemoteConfigManager.h"

#include "engine/core/Log.h"
#include "engine/device/Reachability.h"
#include "monetization/core/MonetizationInitializeOnLoad.h"
#include "monetization/services/MonetizationServices.h"
#include "sdk/Outbox.h"
#include "support/RuntimeRun.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

int remoteLogCount(const std::string& text) {
  int n = 0;
  for (const auto& line : Log::history()) n += line.find(text) != std::string::npos;
  return n;
}

// The answer comes from the second stage here, as the "2nd" in the log line shows. A key that was
// never registered falls through to 0 with StaticValue, so callers can tell it from a real 0 by
// the source.
TEST(RemoteConfig, BeforeFirebaseTheLocalDefaultsAnswerThenTheTypesZeroValue) {
  test::RuntimeRun run;
  MonetizationInitializeOnLoad::SetDefaultRemoteValues();
  const RemoteValue<float> max = RemoteConfigManager::GetRemoteValue<float>("Vuvizu_MaxValue");
  EXPECT_FLOAT_EQ(max.Value, 0.15f);
  EXPECT_EQ(max.Source, FetchSource::DefaultValue);
  EXPECT_TRUE(Log::contains("[Firebase] 2nd RemoteValue of key 'Vuvizu_MaxValue' is '0.15' with source 'DefaultValue'"));

  const RemoteValue<int> unknown = RemoteConfigManager::GetRemoteValue<int>("NeverRegistered");
  EXPECT_EQ(unknown.Value, 0);
  EXPECT_EQ(unknown.Source, FetchSource::StaticValue);
  // A default of another type than asked is no answer either.
  EXPECT_EQ(RemoteConfigManager::GetRemoteValue<int>("Vuvizu_Enabled").Source, FetchSource::StaticValue);

  // Updating an existing key replaces its default, so the next read gives 0.3 instead of 0.15.
  MonetizationServices::Remote::AddOrUpdateValue("Vuvizu_MaxValue", 0.3f);
  EXPECT_TRUE(Log::contains("[Firebase] RemoteKey Updated : Vuvizu_MaxValue"));
  EXPECT_FLOAT_EQ(MonetizationServices::Remote::GetRemoteValue<float>("Vuvizu_MaxValue"), 0.3f);
}

TEST(RemoteConfig, AServerObjectChangesOnlyItsMembersOfTheLiveRecordInPlace) {
  test::RuntimeRun run;
  // AdsSettings is a string that itself holds JSON, hence the escaped quotes. "abc" is there to
  // fail as a float further down.
  run.serveRemote(R"({"AdsSettings": "{\"InGameAd\":45}", "Vuvizu_MaxValue": "abc"})");
  // Taken before the fetch, so the checks below prove that the fetched members arrive in this very
  // object and not in a replacement.
  RemoteConfiguration& live = RemoteConfigManager::Configuration();
  run.startAnalytics();
  ASSERT_TRUE(Log::contains("RemoteConfig data loaded and ready for use. Last fetch time"));
  EXPECT_EQ(&RemoteConfigManager::Configuration(), &live);
  EXPECT_EQ(live.InGameAd, 45);
  // The server sent only InGameAd; this member and the switches below keep their defaults.
  EXPECT_EQ(live.NextInterstitialDelay, 10);
  EXPECT_TRUE(live.ShowInternetPopup && live.UseAdmobCollapsible && live.DisableMaxOn2GBDevices);

  const RemoteValue<std::string> settings = RemoteConfigManager::GetRemoteValue<std::string>("AdsSettings");
  EXPECT_EQ(settings.Source, FetchSource::RemoteValue);
  // A server value that does not read as the asked type falls back to the local default.
  const RemoteValue<float> max = RemoteConfigManager::GetRemoteValue<float>("Vuvizu_MaxValue");
  EXPECT_TRUE(Log::contains("[Firebase] 1st RemoteValue of key 'Vuvizu_MaxValue' failed!"));
  EXPECT_FLOAT_EQ(max.Value, 0.15f);
  EXPECT_EQ(max.Source, FetchSource::DefaultValue);
  // Once Firebase is up it answers every key, also those it knows nothing of.
  EXPECT_EQ(RemoteConfigManager::GetRemoteValue<int>("NeverRegistered").Source, FetchSource::StaticValue);
  EXPECT_TRUE(Log::contains("[Firebase] 1st RemoteValue of key 'NeverRegistered' is '0' with source 'StaticValue'"));

  // The fetch-complete event reports the object: AppMetrica gets it whole.
  bool reported = false;
  for (const auto& r : sdk::Outbox::records("appmetrica")) {
    if (r.value("name", "") == "Monetization" && r["parameters"].contains("RemoteSettings")) {
      // The comparison is with the object as the server sent it, one member, not with the full
      // record.
      reported = r["parameters"]["RemoteSettings"] == nlohmann::json({{"InGameAd", 45}});
    }
  }
  EXPECT_TRUE(reported);
}

TEST(RemoteConfig, AFailedFetchKeepsTheShippedDefaults) {
  for (bool online : {true, false}) {
    test::RuntimeRun run;
    // Online, the fetch fails with nothing served. Offline, a payload with 99 is waiting, so
    // reading 10 proves that it never arrived.
    if (!online) {
      run.serveRemote(R"({"AdsSettings": "{\"NextInterstitialDelay\":99}"})");
      Reachability::setOverride(NetworkReachability::NotReachable);
    }
    run.startAnalytics();
    EXPECT_TRUE(Log::contains("[Firebase] RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : Failure"))
        << "online " << online;
    EXPECT_EQ(RemoteConfigManager::Configuration().NextInterstitialDelay, 10) << "online " << online;
  }
}

// Text that is no JSON object leaves the whole record as it was, with one line. Inside an object,
// a member of the wrong type or out of range leaves only its own field as it was, with one warning
// naming it, and the other members still apply. The record starts with ShowInternetPopup off, so
// "as it was" is told apart from "back to the initial value".
TEST(RemoteConfig, ABadMemberLeavesOnlyItsOwnFieldWithOneLineNamingIt) {
  const struct {
    const char* json;
    bool applies;
    int inGameAd;
    int nextInterstitialDelay;
    bool showInternetPopup;
    std::vector<std::string> named;  // the fields the log lines name, in order
  } cases[] = {
      {R"({"InGameAd": 45})", true, 45, 10, false, {}},
      {R"({})", true, 30, 10, false, {}},
      {R"({"InGameAd": 45, "Unknown": [1]})", true, 45, 10, false, {}},
      {R"(not json)", false, 30, 10, false, {}},
      {R"([1, 2])", false, 30, 10, false, {}},
      {R"("text")", false, 30, 10, false, {}},
      {R"({"InGameAd": 1e400})", false, 30, 10, false, {}},
      {R"({"InGameAd": "45"})", true, 30, 10, false, {"InGameAd"}},
      {R"({"InGameAd": 45, "ShowInternetPopup": 1})", true, 45, 10, false, {"ShowInternetPopup"}},
      {R"({"ShowInternetPopup": true, "NextInterstitialDelay": 2.5, "InGameAd": null})", true, 30, 10, true,
       {"NextInterstitialDelay", "InGameAd"}},
      {R"({"NextInterstitialDelay": 20, "InGameAd": 1e30})", true, 30, 20, false, {"InGameAd"}},
  };
  for (const auto& c : cases) {
    Log::clearHistory();
    RemoteConfiguration record;
    record.ShowInternetPopup = false;
    EXPECT_EQ(RemoteConfigManager::ApplySettings(record, c.json), c.applies) << c.json;
    EXPECT_EQ(record.InGameAd, c.inGameAd) << c.json;
    EXPECT_EQ(record.NextInterstitialDelay, c.nextInterstitialDelay) << c.json;
    EXPECT_EQ(record.ShowInternetPopup, c.showInternetPopup) << c.json;
    EXPECT_TRUE(record.UseAdmobCollapsible && record.DisableMaxOn2GBDevices) << c.json;
    const auto& lines = Log::history();
    if (!c.applies) {
      EXPECT_EQ(lines.size(), 1u) << c.json;
      continue;
    }
    ASSERT_EQ(lines.size(), c.named.size()) << c.json;
    for (size_t i = 0; i < c.named.size(); ++i) {
      EXPECT_NE(lines[i].find("field \"" + c.named[i] + "\""), std::string::npos) << c.json << ": " << lines[i];
      EXPECT_NE(lines[i].find("keeps its value"), std::string::npos) << lines[i];
    }
  }
}

// Text after a NUL byte or nesting past the reader's limit is refused as a whole; a key given twice
// keeps the last value, with one line naming it.
TEST(RemoteConfig, SettingsAreReadWhole) {
  RemoteConfiguration record;
  Log::clearHistory();
  // The length of 32 counts 16 bytes for the first object, the NUL, and 15 for the second; without
  // it the string would end at the NUL and be accepted.
  EXPECT_FALSE(RemoteConfigManager::ApplySettings(record, std::string("{\"InGameAd\": 45}\0{\"InGameAd\": 5}", 32)));
  EXPECT_FALSE(RemoteConfigManager::ApplySettings(record, "{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}"));
  EXPECT_EQ(record.InGameAd, 30);
  // Drops the lines of the two refusals so that the count below covers the repeated key alone.
  Log::clearHistory();
  EXPECT_TRUE(RemoteConfigManager::ApplySettings(record, R"({"InGameAd": 45, "InGameAd": 50})"));
  EXPECT_EQ(record.InGameAd, 50);
  ASSERT_EQ(Log::history().size(), 1u);
  EXPECT_NE(Log::history()[0].find("key \"InGameAd\" is given more than once"), std::string::npos);
}

TEST(RemoteConfig, DisposeForgetsTheDefaultsAndRebuildsTheRecordOnTheNextRead) {
  test::RuntimeRun run;
  MonetizationInitializeOnLoad::SetDefaultRemoteValues();
  MonetizationServices::Remote::AddOrUpdateValue("AdsSettings", R"({"InGameAd": 60})");
  EXPECT_EQ(RemoteConfigManager::Configuration().InGameAd, 60);
  RemoteConfigManager::Dispose();
  EXPECT_EQ(RemoteConfigManager::GetRemoteValue<float>("Vuvizu_MaxValue").Source, FetchSource::StaticValue);
  EXPECT_EQ(RemoteConfigManager::Configuration().InGameAd, 30);
  EXPECT_EQ(remoteLogCount("RemoteKey Updated : AdsSettings"), 1);
}

}  // namespace
