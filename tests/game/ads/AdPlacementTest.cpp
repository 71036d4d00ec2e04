// The game's ad placements on the stepped clock: the in-game ad timer and its countdown, the
// busy-button interstitial, and the rewarded-video lock's stored count.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/harness/Harness.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/DestroyableRewardedAdCaller_ZK.h"
#include "game/studio/GeneralScript.h"
#include "game/state/GameConstants.h"
#include "monetization/ads/AdsSettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace qv;

// Ten ticks make one second, so tick(10) in the tests below stands for one second of game time.
constexpr float kStep = 0.1f;

class AdTimer : public ::testing::Test {
 protected:
  // GameConstants and the ad settings are static and outlive a test, so both are set here and put
  // back in TearDown. One tick gets the manager's first frame over before a test starts its timer.
  // The log is cleared last, so that a message found later comes from the test's own steps.
  void SetUp() override {
    GameConstants::ResetForLaunch();
    RemoteConfiguration settings;
    settings.InGameAd = 30;
    AdsSettings::Override(settings);
    world.makeCurrent();
    GameObject& o = world.create("AdManager");
    ads = &o.addComponent<AdManager>();
    GameObject& label = world.create("LoadingAdText");
    label.addComponent<ui::Text>();
    label.setActive(false);
    ads->loadingAdText = label;
    world.tick(kStep);
    Log::clearHistory();
  }
  void TearDown() override {
    AdsSettings::Reset();
    GameConstants::ResetForLaunch();
  }
  void tick(int frames) {
    for (int i = 0; i < frames; ++i) world.tick(kStep);
  }
  // Call it only while the label is showing: world.find gives null for a hidden object, and the
  // result is used unchecked.
  std::string labelText() { return world.find("LoadingAdText")->getComponent<ui::Text>()->text; }
  World world;
  AdManager* ads = nullptr;
};

TEST_F(AdTimer, CountsFromTheSecondFrameAndTwiceAsFastWithTwoTimers) {
  ads->StartAdTime();
  tick(1);
  EXPECT_FLOAT_EQ(GameConstants::timeElapsed, 0) << "the first frame after the start counts nothing";
  tick(10);
  EXPECT_NEAR(GameConstants::timeElapsed, 1.0f, 1e-4);
  ads->StartAdTime();
  // The first timer counts all 11 frames, 1.1 s, while the new one skips its first frame and
  // counts 10, 1.0 s. With the 1.0 s from before that makes 3.1.
  tick(11);
  EXPECT_NEAR(GameConstants::timeElapsed, 1.0f + 0.1f + 2.0f, 1e-4);
  ads->StopTime();
  tick(10);
  EXPECT_NEAR(GameConstants::timeElapsed, 3.1f, 1e-4) << "StopTime ends both timers";
}

TEST_F(AdTimer, TheCountdownRunsFourSecondsWithoutCountingThenAsksForTheInterstitial) {
  // The first tick counts nothing and the second adds 0.1, which gives 30.05 and passes the
  // InGameAd limit of 30 from SetUp. The countdown therefore starts within the two ticks below.
  GameConstants::timeElapsed = 29.95f;
  ads->StartAdTime();
  tick(2);
  ASSERT_TRUE(world.find("LoadingAdText"));
  EXPECT_EQ(labelText(), "Loading Ad in 3");
  const float frozen = GameConstants::timeElapsed;
  tick(10);
  EXPECT_EQ(labelText(), "Loading Ad in 2");
  EXPECT_FLOAT_EQ(GameConstants::timeElapsed, frozen) << "the timer does not count during the countdown";
  tick(20);
  EXPECT_EQ(labelText(), "Loading Ad in 0");
  EXPECT_FALSE(Log::contains("ReadyForNextInterstitial"));
  tick(10);
  EXPECT_TRUE(Log::contains("ReadyForNextInterstitial")) << "the interstitial was asked for";
  EXPECT_EQ(world.find("LoadingAdText"), nullptr) << "hidden again";
  EXPECT_FLOAT_EQ(GameConstants::timeElapsed, 0);
  EXPECT_TRUE(GameConstants::hastoshowAd);
  // 40 s is longer than the 30 s limit, so a timer that was still running would have brought the
  // label back.
  tick(400);
  EXPECT_EQ(world.find("LoadingAdText"), nullptr) << "no second countdown until StartAdTime";
}

TEST_F(AdTimer, ABusyButtonAsksForAnInterstitialOnlyAfterFifteenSeconds) {
  const struct {
    float elapsed;
    bool asks;
  } cases[] = {{15.0f, false}, {15.1f, true}, {3.0f, false}};
  // Both values are set again for each case, because a case that asks for the ad leaves them at
  // zero. The limit itself does not count: 15.0 asks for nothing, 15.1 does.
  for (const auto& c : cases) {
    Log::clearHistory();
    GameConstants::timeElapsed = c.elapsed;
    GameConstants::clickCounter = 4;
    ads->PlayingAdOnAnyBtnAndRest("Button_Ad");
    EXPECT_EQ(Log::contains("ReadyForNextInterstitial"), c.asks) << c.elapsed;
    EXPECT_FLOAT_EQ(GameConstants::timeElapsed, c.asks ? 0 : c.elapsed) << c.elapsed;
    EXPECT_EQ(GameConstants::clickCounter, c.asks ? 0 : 4) << c.elapsed;
  }
}

TEST(RewardedLock, TheCountShowsAndOpensAtTheTargetAndIsOnDiskAtOnce) {
  test::TempDir dir("rewarded-lock");
  HarnessDef def;
  def.dataDir = dir.path().string();
  def.fresh = true;
  Harness h(def);
  World& world = h.world();
  GameObject& item = world.create("Item");
  auto& button = item.addComponent<ui::Button>();
  GameObject& lockObject = world.create("DressGridLock25", &item);
  // The lock stays inactive until its type, target and text are set, so that it is first shown
  // with its fields in place.
  lockObject.setActive(false);
  auto& lock = lockObject.addComponent<DestroyableRewardedAdCaller_ZK>();
  lock.rewardedVideoType = RewardedVideoType::VideoCountUnlock;
  lock.unLockOnVideoCount = 3;
  GameObject& countObject = world.create("Count", &lockObject);
  lock.textToShowCount = countObject.addComponent<ui::Text>();
  lockObject.setActive(true);
  h.stepFrames(1);
  auto count = [&] { return countObject.getComponent<ui::Text>()->text; };
  EXPECT_EQ(count(), "0/3");
  EXPECT_FALSE(button.interactable());
  for (const char* expected : {"1/3", "2/3"}) {
    lock.OnRewarded();
    EXPECT_EQ(count(), expected);
    // Read from the file by a second store, as a relaunch after a kill would.
    SettingsStore disk;
    disk.open(h.store().path());
    // The count is stored under the lock object's own name. The first character of the label is
    // the expected number: "2/3" gives 2.
    EXPECT_EQ(disk.getInt("DressGridLock25"), expected[0] - '0');
  }
  lock.OnRewarded();
  h.stepFrames(1);
  EXPECT_TRUE(button.interactable());
  EXPECT_EQ(world.find("Item/DressGridLock25"), nullptr);
}

// A confirmation popup whose own handler throws when it is hidden.
class ThrowingPopup : public Script<ThrowingPopup> {
 public:
  void onDisable() override { throw std::runtime_error("popup broke"); }
};

// An exception inside the lock's handlers reaches the game's exception reporter with its message
// and "function not set", as well as the log, and goes no further; with no reporter in the scene
// the log line says so.
TEST(RewardedLock, AnExceptionInItsHandlersGoesToTheExceptionReporter) {
  for (const bool withReporter : {true, false}) {
    SCOPED_TRACE(withReporter);
    test::TempDir dir("rewarded-lock-exception");
    HarnessDef def;
    def.dataDir = dir.path().string();
    def.fresh = true;
    Harness h(def);
    World& world = h.world();
    GeneralScript* reporter = withReporter ? &world.create("GeneralScript").addComponent<GeneralScript>() : nullptr;
    GameObject& item = world.create("Item");
    item.addComponent<ui::Button>();
    GameObject& lockObject = world.create("DressGridLock26", &item);
    auto& lock = lockObject.addComponent<DestroyableRewardedAdCaller_ZK>();
    GameObject& popup = world.create("Confirm");
    popup.addComponent<ThrowingPopup>();
    lock.showPopup = true;
    lock.confirmationPopup = &popup;
    h.stepFrames(1);
    Log::clearHistory();
    EXPECT_NO_THROW(lock.OnRewarded());
    EXPECT_TRUE(Log::contains("popup broke function not set"));
    if (reporter) {
      EXPECT_EQ(reporter->exceptionsReported, 1);
      EXPECT_EQ(reporter->lastReportedException, "popup broke");
      EXPECT_EQ(reporter->lastReportedFunction, "function not set");
    } else {
      EXPECT_TRUE(Log::contains("exception reported: popup broke (function not set), no reporter in this scene"));
    }
  }
}

}  // namespace
