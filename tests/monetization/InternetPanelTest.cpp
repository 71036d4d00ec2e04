/*
 * Drives the offline panel through a stepped run: the connection is overridden, time is advanced,
 * and the world, time scale, audio pause and event outbox are then inspected. The fixture writes
 * its own settings so that the connection is watched in the update loop, while the last test uses
 * the shipped settings, where the panel must be asked for. Reachability, audio pause and the
 * language are process-wide, so tests depend on that state being put back after them.
 */
#include "monetization/internet/InternetPanelManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/device/Reachability.h"
#include "engine/device/SystemInfo.h"
#include "engine/core/Log.h"
#include "engine/resource/FileLocations.h"
#include "engine/resource/Resources.h"
#include "monetization/core/MonetizationRunner.h"
#include "monetization/internet/InternetPanelObject.h"
#include "monetization/internet/InternetPanelPrefab.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/services/MonetizationServices.h"
#include "sdk/Outbox.h"
#include "sdk/android/Activity.h"
#include "sdk/android/PlatformOverlay.h"
#include "support/RuntimeRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace qv;

void setOnline(bool online) {
  Reachability::setOverride(online ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable);
}

// Looks at root objects only, so a panel placed under another object would not be counted. The
// comparison adds 0 or 1 per root.
int panelsInWorld(Harness& h) {
  int n = 0;
  for (GameObject* root : h.world().allRoots()) n += root->getComponent<InternetPanelObject>() != nullptr;
  return n;
}

// Gives the InternetPopup values in the order they were recorded. The contains checks must come
// before the indexing, because a const JSON object can't be indexed by a key it lacks.
std::vector<std::string> popupReports() {
  std::vector<std::string> out;
  for (const auto& r : sdk::Outbox::records("appmetrica")) {
    if (r.value("name", "") == "Monetization" && r.contains("parameters") && r["parameters"].contains("InternetPopup")) {
      out.push_back(r["parameters"]["InternetPopup"]);
    }
  }
  return out;
}

// A run whose build watches the connection in the update loop.
class WatchingPanel : public ::testing::Test {
 protected:
  // The order matters: the settings file is written first, the run is built, the temporary
  // directory is then put ahead of the normal data root, and the runner is added last, when the
  // new roots are already in place.
  void SetUp() override {
    std::filesystem::create_directories(data.path() / "Configurations");
    std::ofstream(data.file("Configurations/InternetPopupSettings.json"))
        << R"({"Visibility": "UpdateLoop", "PauseTimeScale": true, "MuteAudioListener": true,
               "PanelPath": "QVMonetization/InternetPanel"})";
    InternetPanelPrefab::Register();
    run = std::make_unique<test::RuntimeRun>();
    Resources::setDataRoots({data.path().string(), FileLocations::current().data().string()});
    run->startAnalytics();
    run->harness().world().create("WatchingRunner").addComponent<MonetizationRunner>();
    run->step(0.05);
  }
  // The run goes first, while the globals it used are still set. A test may end with the panel up,
  // so the audio pause it caused is lifted here.
  void TearDown() override {
    run.reset();
    AudioListener::setPause(false);
    SystemInfo::clearOverrides();
    android::Activity::forget();
  }
  test::TempDir data{"internet-data"};
  std::unique_ptr<test::RuntimeRun> run;
};

TEST_F(WatchingPanel, GoingOfflineShowsThePanelWithinASecondAndComingBackRemovesIt) {
  // A scale other than 1 is needed to tell a reset to 1 from a return to the earlier scale.
  Time::setTimeScale(0.5f);
  setOnline(false);
  run->step(1.1);
  InternetPanelObject* panel = InternetPanelManager::Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panelsInWorld(run->harness()), 1);
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_TRUE(AudioListener::pause());

  // Retry while still offline does nothing, and asking again adds no second panel.
  run->harness().press("InternetPanel/Window/RetryButton");
  EXPECT_EQ(InternetPanelManager::Panel(), panel);
  MonetizationServices::Internet::ShowPanelIfRequired();
  EXPECT_EQ(panelsInWorld(run->harness()), 1);

  setOnline(true);
  run->step(1.1);
  EXPECT_EQ(InternetPanelManager::Panel(), nullptr);
  EXPECT_EQ(panelsInWorld(run->harness()), 0);
  EXPECT_EQ(Time::timeScale(), 1.f) << "back to 1, not to the game's own scale";
  EXPECT_FALSE(AudioListener::pause());
  // One entry each way: neither the Retry press while offline nor the repeated request reported
  // another Show.
  EXPECT_EQ(popupReports(), (std::vector<std::string>{"Show", "Hide"}));
}

TEST_F(WatchingPanel, RetryClosesThePanelAtOnceOnceTheConnectionIsBack) {
  setOnline(false);
  run->step(1.1);
  ASSERT_NE(InternetPanelManager::Panel(), nullptr);
  setOnline(true);
  run->harness().press("InternetPanel/Window/RetryButton");
  // A single frame is far less than the 1.1 s given to the watcher in the other test, so it is the
  // button that closes the panel.
  run->harness().stepFrames(1);
  EXPECT_EQ(panelsInWorld(run->harness()), 0);
}

// The same button is pressed twice in one run, with the language changed between. The empty action
// list after the first press shows that the toast replaces the settings screen instead of
// accompanying it.
TEST_F(WatchingPanel, TheWifiButtonToastsInEnglishAndOpensTheSettingsOtherwise) {
  setOnline(false);
  run->step(1.1);
  run->harness().press("InternetPanel/Window/WifiButton");
  EXPECT_TRUE(android::PlatformOverlay::wasShown("No Internet Connection!"));
  EXPECT_TRUE(android::Activity::startedActions().empty());
  SystemInfo::overrideSystemLanguage("French");
  run->harness().press("InternetPanel/Window/WifiButton");
  EXPECT_EQ(android::Activity::startedActions(), (std::vector<std::string>{"android.net.wifi.PICK_WIFI_NETWORK"}));
}

TEST(InternetPanel, ViaCodeShowsNothingUntilAskedAndTheRemoteSwitchCanForbidIt) {
  InternetPanelPrefab::Register();
  test::RuntimeRun run;  // the shipped build: ViaCode
  EXPECT_EQ(run.harness().find("MonetizationObject")->getComponent<MonetizationRunner>()->TickablesCount(), 2);
  MonetizationServices::Internet::ShowPanelIfRequired();  // online: nothing
  EXPECT_EQ(InternetPanelManager::Panel(), nullptr);
  setOnline(false);
  // Almost three times as long as the watching build needs to show its panel, so a watcher running
  // here would be noticed.
  run.step(3);
  EXPECT_EQ(InternetPanelManager::Panel(), nullptr);
  MonetizationServices::Internet::ShowPanelIfRequired();
  run.step(0.05);
  EXPECT_NE(InternetPanelManager::Panel(), nullptr);
  // Passing true takes the panel away. The null check after the refused request below relies on
  // this, since that request neither adds nor removes one.
  InternetPanelManager::TogglePanel(true);
  run.step(0.05);

  RemoteConfigManager::Configuration().ShowInternetPopup = false;
  MonetizationServices::Internet::ShowPanelIfRequired();
  EXPECT_EQ(InternetPanelManager::Panel(), nullptr);
  EXPECT_TRUE(Log::contains(
      "[SDK] Failed to show internet panel because panel is disabled via remote config!"));
  // This test has no fixture to lift the audio pause after it.
  AudioListener::setPause(false);
}

}  // namespace
