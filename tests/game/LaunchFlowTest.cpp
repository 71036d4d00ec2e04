/*
 * Runs the whole game in a harness from its launch scene and checks how the privacy policy, the
 * network, analytics, consent and scene loading wait for one another. Each test steps time,
 * presses buttons by path and then reads the scene, the store, the log and the recorded SDK
 * events. A restart launches again over the same store, which is how later launches are tested.
 * The last test needs no harness and checks only the game's shared state object.
 */
#include "content/GameLaunch.h"
#include "engine/device/Application.h"
#include "engine/harness/Harness.h"
#include "engine/core/Log.h"
#include "engine/device/Reachability.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/UrlOpener.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/state/GameManager.h"
#include "monetization/core/MonetizationConstants.h"
#include "monetization/core/MonetizationInitializeOnLoad.h"
#include "monetization/privacy/PrivacyPolicyPanel.h"
#include "monetization/services/MonetizationServices.h"
#include "sdk/Outbox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

using namespace qv;

bool logged(const std::string& text) { return Log::contains(text); }


class LaunchFlow : public ::testing::Test {
 protected:
  // The network override and the empty records are in place before the harness is built, so
  // whatever it does at launch already meets them.
  void SetUp() override {
    Reachability::setOverride(NetworkReachability::ViaLocalAreaNetwork);
    UrlOpener::clearRecord();
    Log::clearHistory();
    owned = std::make_unique<Harness>(def(dir.path().string()));
  }
  // Quits while the network override still holds, so that shutting down sees the same network as
  // the test did.
  void TearDown() override {
    h().quit();
    Reachability::clearOverride();
  }
  static HarnessDef def(const std::string& dir) {
    HarnessDef d;
    d.dataDir = dir;
    d.fresh = true;
    // The game is set up before its scene 0 is asked for. That load is immediate, so the scene's
    // objects can be found without stepping a frame.
    d.onLaunch = [](Harness& h) {
      launchGame(h.scenes());
      h.scenes().loadSceneImmediate(0);
    };
    return d;
  }
  Harness& h() { return *owned; }
  // Tells whether the press reached the button. Callers assert it, because everything after it
  // depends on the policy being accepted.
  bool accept() { return h().press("PrivacyPolicyPanel/Window/AcceptButton").reachedTarget(); }
  // Members are destroyed in reverse order, so the harness declared below goes before the folder
  // that holds its data.
  test::TempDir dir{"launch-flow"};
  std::unique_ptr<Harness> owned;

};

TEST_F(LaunchFlow, FirstLaunchWaitsForThePolicyThenRuntimeServicesFollow) {
  h().stepFrames(2);
  EXPECT_EQ(h().scenes().activeScene().name, "Launch");
  EXPECT_TRUE(logged("[SDK] Session Count : 1"));
  ASSERT_NE(h().find("MonetizationObject"), nullptr);
  ASSERT_NE(h().find("PrivacyPolicyPanel"), nullptr);
  EXPECT_TRUE(sdk::Outbox::hasEvent("appmetrica", "Monetization"));
  // Much longer than the loading needs once the policy is accepted, so it is the unanswered panel
  // that holds the game here.
  h().stepSeconds(5);
  EXPECT_EQ(h().scenes().activeScene().name, "Launch");
  EXPECT_FALSE(MonetizationInitializeOnLoad::AnalyticsStarted());

  // The game's handler and the runtime's both run on the tap, the game's first.
  int calls = 0;
  MonetizationServices::SDK::SubscribeOnPolicyAccepted([&] {
    ++calls;
    // Read inside the callback: the answer must already be in the store when subscribers are
    // called.
    EXPECT_EQ(h().store().getInt("QVPrefs_PrivacyPolicy"), 1);
  });
  ASSERT_TRUE(accept());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(MonetizationInitializeOnLoad::AnalyticsStarted());
  // Accepting switches off the panel's canvas and leaves its object in place, so it can still be
  // found.
  auto* panelCanvas = h().find("PrivacyPolicyPanel")->getComponent<ui::Canvas>();
  EXPECT_FALSE(panelCanvas->enabled());
  const auto reports = sdk::Outbox::records("appmetrica");
  // Asserted before back() is used, which is undefined on an empty list.
  ASSERT_GE(reports.size(), 3u);
  EXPECT_EQ(reports.back()["parameters"]["PrivacyPolicy"], "Accept");

  // Consent starts 2 s after analytics, in real time even with the game paused.
  Time::setTimeScale(0);
  // The two steps stand on either side of the 2 s wait: 1.9 s is too short and 2.1 s is enough.
  h().stepSeconds(1.9);
  EXPECT_FALSE(logged("[Consent] GatherConsent"));
  h().stepSeconds(0.2);
  EXPECT_TRUE(logged("[Consent] GatherConsent"));
  Time::setTimeScale(1);
  h().stepSeconds(8);
  EXPECT_EQ(h().scenes().activeScene().name, "MainSelection-AB1");
  EXPECT_EQ(GameManager::Instance().EventSelected, "Multi-Indian Princess-AB1");
  EXPECT_NE(h().find("MonetizationObject"), nullptr);  // survives the loads
}

// A configuration record that cannot be read (here numbers beyond a double) is logged and replaced
// by a new record, so the runtime still starts by itself and shows the privacy panel.
TEST_F(LaunchFlow, UnreadableRecordsFallBackToTheirInitialValues) {
  test::TempDir broken{"launch-broken-records"};
  std::filesystem::create_directories(broken.path() / "Configurations");
  for (const char* name : {"SDKConfiguration", "AppMetricaSettings"}) {
    // The text is well-formed JSON and only its number is out of range, as a double ends near
    // 1.8e308. The temporary stream closes at the end of the statement, so the file is complete
    // before the restart.
    std::ofstream(broken.file(std::string("Configurations/") + name + ".json")) << R"({"AutoInitialize": 1e400})";
  }
  std::vector<std::string> roots = Resources::dataRoots();
  // Goes in front of the usual roots, so that the broken records are the ones found.
  roots.insert(roots.begin(), broken.path().string());
  Resources::setDataRoots(roots);
  // Drops the messages of the first launch, so that the matches below come from the restart.
  Log::clearHistory();
  h().restart();
  h().stepFrames(2);
  EXPECT_TRUE(logged("SDKConfiguration.json"));
  EXPECT_TRUE(logged("AppMetricaSettings.json"));
  EXPECT_NE(h().find("MonetizationObject"), nullptr);
  EXPECT_NE(h().find("PrivacyPolicyPanel"), nullptr);
  // The roots are static and would outlast this test, while the folder goes at its end.
  roots.erase(roots.begin());
  Resources::setDataRoots(roots);
}

TEST_F(LaunchFlow, WithoutInternetTheGameGoesOnAndServicesWaitForTheNetwork) {
  Reachability::setOverride(NetworkReachability::NotReachable);
  h().stepFrames(2);
  ASSERT_TRUE(accept());
  // Ample time for the game to load its way to the selection scene, while the services must not
  // have started at all.
  h().stepSeconds(20);
  EXPECT_EQ(h().scenes().activeScene().name, "MainSelection-AB1");
  EXPECT_FALSE(MonetizationInitializeOnLoad::AnalyticsStarted());
  EXPECT_FALSE(logged("GatherConsent"));

  Reachability::setOverride(NetworkReachability::ViaCarrierDataNetwork);
  h().stepSeconds(1.05);  // the next 1 s check finds it
  EXPECT_TRUE(MonetizationInitializeOnLoad::AnalyticsStarted());
  // The 2 s wait for consent counts from the late start of analytics, not from the launch.
  h().stepSeconds(2.1);
  EXPECT_TRUE(logged("[Consent] GatherConsent"));
}

TEST_F(LaunchFlow, ASecondLaunchPassesTheGateDuringTheSubscription) {
  h().stepFrames(2);
  ASSERT_TRUE(accept());
  h().stepSeconds(9);
  // The store keeps the accepted policy and the session count, so this is session 2 and no panel
  // is made.
  h().restart();
  EXPECT_EQ(h().store().getInt("QVPrefs_SessionCount"), 2);
  EXPECT_EQ(h().find("PrivacyPolicyPanel", true), nullptr);
  EXPECT_NE(h().find("LaunchCanvas/Loading"), nullptr);  // the bar started at once
  int calls = 0;
  // With the policy already accepted, the callback runs inside the call and is not kept, which is
  // why the count of waiting callbacks stays 0.
  EXPECT_EQ(PrivacyPolicyPanel::SubscribeOnPolicyAccepted([&] { ++calls; }), 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(PrivacyPolicyPanel::CallbackCount(), 0u);
  h().stepSeconds(2.2);
  EXPECT_EQ(h().scenes().activeScene().name, "Splash");
  // The default of -1 tells a key that was never written from a stored value.
  EXPECT_EQ(h().store().getInt("Show_AppOpen", -1), 1);
}

TEST_F(LaunchFlow, ThePolicyLinkOpensTheConfiguredPage) {
  h().stepFrames(2);
  ASSERT_TRUE(h().press("PrivacyPolicyPanel/Window/LinkButton").reachedTarget());
  EXPECT_TRUE(UrlOpener::wasOpened("https://www.example.com/privacy-policy"));
  EXPECT_EQ(h().scenes().activeScene().name, "Launch");
}

TEST_F(LaunchFlow, PersonalisedAdsAreAssumedOnlyUntilConsentHasAnswered) {
  const struct {
    int hasUserConsent, personalizedAds, expected;
    const char* npa;
  } cases[] = {
      {0, 0, 1, "0"},  // no consent answer yet: assumed
      {1, 0, 0, "1"},  // the consent flow said no: kept
      {1, 1, 1, "0"},
  };
  for (const auto& c : cases) {
    // Written before the restart because the launch is what settles them: 0 and 0 become an
    // assumed 1, while 1 and 0 keep the refusal. The request's npa value is the opposite of the
    // stored one.
    h().store().setInt("QVPrefs_HasUserConsent", c.hasUserConsent);
    h().store().setInt("QVPrefs_PersonalizedAds", c.personalizedAds);
    h().restart();
    h().stepFrames(1);
    EXPECT_EQ(h().store().getInt("QVPrefs_PersonalizedAds", -1), c.expected) << c.hasUserConsent << c.personalizedAds;
    EXPECT_EQ(MonetizationConstants::CreateAdRequest().Extras["npa"], c.npa);
  }
}

TEST(GameManagerState, OneObjectForTheRunAndANewRunStartsFromTheInitialValues) {
  // Clears whatever earlier launches in the same process have left in the shared object.
  GameManager::ResetForLaunch();
  // A copy, not a reference: it has to keep the initial values while the shared object changes
  // below.
  const GameManager initial = GameManager::Instance();
  GameManager& run = GameManager::Instance();
  EXPECT_EQ(&run, &GameManager::Instance());
  run.ScenetoLoad = "Loading2";
  run.EventSelected = "Velmoran";
  // Derived from the initial values, so these are sure to differ from them whatever they are.
  run.SoundOn = !initial.SoundOn;
  run.SceneSeq = initial.SceneSeq + 3;
  run.PhotoNo = initial.PhotoNo + 1;
  EXPECT_EQ(GameManager::Instance().ScenetoLoad, "Loading2") << "kept from scene to scene";

  GameManager::ResetForLaunch();
  // The object is fetched again instead of reading through run, so nothing here depends on the
  // reset keeping the same object.
  const GameManager& next = GameManager::Instance();
  EXPECT_EQ(next.ScenetoLoad, initial.ScenetoLoad);
  EXPECT_EQ(next.EventSelected, initial.EventSelected);
  EXPECT_EQ(next.SoundOn, initial.SoundOn);
  EXPECT_EQ(next.SceneSeq, initial.SceneSeq);
  EXPECT_EQ(next.PhotoNo, initial.PhotoNo);
}

}  // namespace
