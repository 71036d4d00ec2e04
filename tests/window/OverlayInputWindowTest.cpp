// The platform's overlays own the input while they show, in the window with the X server's own
// pointer: the interstitial over a versus round's Home button, a
// rewarded ad closed early and watched to its end, the consent form, and a touch, which the
// platform reports twice (as a finger and as a mouse press) and which counts once.
//
// Each test launches the game fresh in a window (WindowGame.h), gets to its state on the stepped
// clock with the real pointer for every press, and then checks what a player would see.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "monetization/ads/AdsSettings.h"
#include "game/flow/ScrollSnapRect.h"
#include "game/state/GameConstants.h"
#include "game/studio/DressUp.h"
#include "sdk/adsim/AdProfile.h"
#include "sdk/adsim/FullScreenAdScreen.h"
#include "sdk/ump/ConsentInformation.h"
#include "window/WindowGame.h"

namespace {

using qv::sdk::AdKind;
using qv::sdk::FullScreenAdScreen;
using qv::test::WindowGame;

constexpr const char* kHub = "MainSelection-AB1";
constexpr const char* kVersusRound = "Multi-Velmoran Princess-AB1";
constexpr const char* kFreeRound = "Indian Princess";

bool adShowing(AdKind kind) {
  const auto view = FullScreenAdScreen::view();
  return view && view->kind == kind;
}
bool adCloseButtonShown() {
  const auto view = FullScreenAdScreen::view();
  return view && view->closeButton;
}

bool activeAt(WindowGame& game, const char* path) {
  const qv::GameObject* o = game.harness().find(path, true);
  return o && o->activeInHierarchy();
}

// The privacy panel accepted with the pointer, then the hub once the launch has run its course.
::testing::AssertionResult overlayToHub(WindowGame& game) {
  if (auto r = game.clickObject("PrivacyPolicyPanel/Window/AcceptButton"); !r) return r;
  if (auto r = game.stepUntil([&] { return game.scene() == kHub; }, 15, "the hub"); !r) return r;
  game.stepSeconds(1.4);  // the carousel slides in
  return ::testing::AssertionSuccess();
}

// The hub's Velmoran card, the description panel's Play once the rival is found, the VS panel's
// GO: the contest clock runs.
::testing::AssertionResult overlayToVersusRound(WindowGame& game) {
  if (auto r = overlayToHub(game); !r) return r;
  if (auto r = game.clickObject("Next"); !r) return r;
  game.stepSeconds(0.6);
  if (auto r = game.clickObject("Page2/VelmoranCard"); !r) return r;
  if (auto r = game.stepUntil([&] { return game.scene() == kVersusRound; }, 3, "the versus round"); !r) return r;
  if (auto r = game.stepUntil([&] { return activeAt(game, "Connecting/Rival found!"); }, 6, "the rival"); !r) return r;
  if (auto r = game.clickObject("DescriptionPanel/Card/Play"); !r) return r;
  if (auto r = game.clickObject("VersesPanel/Content/Go"); !r) return r;
  return game.stepUntil([&] { return activeAt(game, "TimerObj"); }, 3, "the contest clock");
}

// The Indian free round loaded from the hub, its grids settled, the rewarded lock on screen.
::testing::AssertionResult overlayToFreeRound(WindowGame& game) {
  if (auto r = overlayToHub(game); !r) return r;
  game.harness().loadScene(kFreeRound);
  if (auto r = game.stepUntil([&] { return activeAt(game, "MainGrid"); }, 5, "the item grid"); !r) return r;
  game.stepSeconds(1.7);  // the grids drop in and settle
  return ::testing::AssertionSuccess();
}

// A countdown of a minute for the full-screen ads of both networks, so that a close "before the
// end" stays before it however slowly the window's frames run.
void overlayLongCountdown() {
  for (const char* network : {"max", "admob"}) {
    qv::sdk::AdNetworkProfile profile = qv::sdk::AdProfiles::get(network);
    profile.countdownSeconds = 60;
    qv::sdk::AdProfiles::set(network, profile);
  }
}

// What the rewarded lock of the Indian round counts ("0/3"), or why there is no count.
std::string overlayLockCount(WindowGame& game) {
  return game.harness().text("IndianDressLock25/Count").value_or("no lock in the scene \"" + game.scene() + "\"");
}

// True when a press at `windowPx` reaches the object at `path` (or something inside it).
::testing::AssertionResult overlayPressReaches(WindowGame& game, qv::Vec2 windowPx, const char* path) {
  const qv::GameObject* hit = game.gameObjectAt(windowPx);
  const qv::GameObject* target = game.harness().find(path);
  if (target && hit && (hit == target || hit->transform().isChildOf(target->transform()))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "a press there reaches " << (hit ? qv::Harness::pathOf(*hit) : "nothing")
                                       << ", not " << path;
}

int contestSecondsLeft() {
  const qv::DressUp* d = qv::DressUp::instance;
  return d ? d->contest.minute * 60 + d->contest.second : -1;
}

// The interstitial's close button lies over the round's Home button;
// closing the ad with a click must not also press Home, whose click loads the hub and loses the
// round.
TEST(OverlayInputWindow, InterstitialOverTheRoundsHomeButtonClosesAndTheRoundGoesOn) {
  WindowGame game("interstitial");
  if (!game.unavailable().empty()) GTEST_SKIP() << game.unavailable();
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(overlayToVersusRound(game));
  // Where the ad's close button will be, the round shows its Home button.
  const qv::Vec2 close = game.adCloseButton();
  ASSERT_TRUE(overlayPressReaches(game, close, "Homebtn")) << "the ad's close button no longer lies over the Home button";
  // The in-game interstitial: after 30 s of counted play and its "Loading Ad" count. Its close
  // button waits 20 s here, so that a click before it shows stays before it on a slow machine.
  for (const char* network : {"max", "admob"}) {
    qv::sdk::AdNetworkProfile profile = qv::sdk::AdProfiles::get(network);
    profile.closeButtonSeconds = 20;
    qv::sdk::AdProfiles::set(network, profile);
  }
  ASSERT_TRUE(game.stepUntil([] { return adShowing(AdKind::Interstitial); }, 60, "the in-game interstitial"));
  ASSERT_EQ(game.scene(), kVersusRound);
  const int clockBefore = contestSecondsLeft();
  ASSERT_GT(clockBefore, 0);
  qv::test::ButtonWatch watch(game.world());

  // A click on the ad card where its close button is still to come: the card takes it.
  ASSERT_FALSE(adCloseButtonShown());
  ASSERT_TRUE(game.click(close));
  ASSERT_TRUE(game.frames(3));
  EXPECT_TRUE(adShowing(AdKind::Interstitial)) << "the ad closed before its close button showed";
  EXPECT_EQ(watch.clicked(), "") << "a click on the ad card pressed the game beneath it";

  ASSERT_TRUE(game.stepUntil(adCloseButtonShown, 25, "the ad's close button"));
  ASSERT_EQ(game.scene(), kVersusRound);

  ASSERT_TRUE(game.click(close));
  ASSERT_TRUE(game.framesUntil([] { return !FullScreenAdScreen::showing(); }, 10, "the ad closed by its button"));
  ASSERT_TRUE(game.frames(3));
  game.stepSeconds(1.5);  // a Home click would have loaded the hub by now

  EXPECT_EQ(watch.clicks("Homebtn"), 0) << "the click that closed the ad also pressed " << watch.clicked();
  EXPECT_EQ(watch.clicked(), "") << "nothing beneath the ad takes its click";
  EXPECT_EQ(game.scene(), kVersusRound) << "the round is lost";
  EXPECT_FALSE(game.harness().scenes().loading()) << "a scene load was asked for";
  // The round goes on: the contest clock runs down.
  EXPECT_TRUE(activeAt(game, "TimerObj"));
  const int clockAfterAd = contestSecondsLeft();
  game.stepSeconds(3);
  EXPECT_LT(contestSecondsLeft(), clockAfterAd) << "the contest clock stopped";
  EXPECT_EQ(game.scene(), kVersusRound);
}

// The rule's other half: a press that began on the game before the overlay opened does not
// complete as a click, neither at its release over the ad nor with the ad's own close click (the
// player held the Home button as the "Loading Ad" count began).
TEST(OverlayInputWindow, APressHeldOnHomeWhenTheInterstitialOpensNeverClicks) {
  WindowGame game("held-press");
  if (!game.unavailable().empty()) GTEST_SKIP() << game.unavailable();
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(overlayToVersusRound(game));
  const auto home = game.windowPointOf("Homebtn");
  ASSERT_TRUE(home);
  ASSERT_TRUE(game.moveTo(*home));
  // A second before the in-game ad's count raises its cover over the round (a window frame is
  // at most a third of a second of game time), the button goes down on Home.
  const float inGameAd = static_cast<float>(qv::AdsSettings::Current().InGameAd);
  ASSERT_TRUE(game.stepUntil([&] { return qv::GameConstants::timeElapsed >= inGameAd - 1.f; }, 40, "the ad timer"));
  ASSERT_TRUE(overlayPressReaches(game, *home, "Homebtn"));
  qv::test::ButtonWatch watch(game.world());
  ASSERT_TRUE(game.press());
  ASSERT_FALSE(activeAt(game, "LoadingAdBg")) << "the count began before the press: it was not on Home";
  ASSERT_TRUE(game.stepUntil(adCloseButtonShown, 10, "the in-game interstitial with its close button"));
  ASSERT_TRUE(game.release());
  ASSERT_TRUE(game.frames(3));
  EXPECT_EQ(watch.clicked(), "") << "the press held from before the ad completed as a click at its release";
  EXPECT_TRUE(FullScreenAdScreen::showing()) << "a release alone does not close the ad";

  ASSERT_TRUE(game.click(game.adCloseButton()));
  ASSERT_TRUE(game.framesUntil([] { return !FullScreenAdScreen::showing(); }, 10, "the ad closed by its button"));
  game.stepSeconds(1.5);
  EXPECT_EQ(watch.clicked(), "") << "the press held from before the ad completed as a click after it closed";
  EXPECT_EQ(game.scene(), kVersusRound) << "the round is lost";
  EXPECT_FALSE(game.harness().scenes().loading());
}

// A rewarded video closed with its button before its countdown ends pays nothing, and its click
// presses nothing of the round beneath (the Home button again).
TEST(OverlayInputWindow, RewardedAdClosedEarlyPaysNothing) {
  WindowGame game("rewarded-early");
  if (!game.unavailable().empty()) GTEST_SKIP() << game.unavailable();
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(overlayToFreeRound(game));
  overlayLongCountdown();
  ASSERT_EQ(overlayLockCount(game), std::string("0/3"));
  ASSERT_TRUE(game.clickObject("IndianDressLock25"));
  ASSERT_TRUE(game.stepUntil(adCloseButtonShown, 5, "the rewarded ad with its close button"));
  ASSERT_TRUE(adShowing(AdKind::Rewarded));
  ASSERT_FALSE(FullScreenAdScreen::view()->completed) << "the countdown is still running";
  qv::test::ButtonWatch watch(game.world());

  ASSERT_TRUE(game.click(game.adCloseButton()));
  ASSERT_TRUE(game.framesUntil([] { return !FullScreenAdScreen::showing(); }, 10, "the ad closed by its button"));
  game.stepSeconds(1.5);

  EXPECT_EQ(overlayLockCount(game), std::string("0/3"));
  EXPECT_FALSE(game.harness().store().hasKey("IndianDressLock25"));
  EXPECT_EQ(watch.clicked(), "") << "the click that closed the ad also pressed what lies beneath";
  EXPECT_EQ(game.scene(), kFreeRound);
  EXPECT_FALSE(game.harness().scenes().loading());
}

// Watched until its countdown ends ("Reward earned") and then closed, it pays once: the lock
// counts one video, and goes on counting one.
TEST(OverlayInputWindow, RewardedAdWatchedToItsEndPaysOnce) {
  WindowGame game("rewarded-watched");
  if (!game.unavailable().empty()) GTEST_SKIP() << game.unavailable();
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(overlayToFreeRound(game));
  const size_t presentedBefore = FullScreenAdScreen::presented().size();
  ASSERT_TRUE(game.clickObject("IndianDressLock25"));
  ASSERT_TRUE(game.stepUntil([] { return adShowing(AdKind::Rewarded); }, 3, "the rewarded ad"));
  ASSERT_TRUE(game.stepUntil(
      [] {
        const auto view = FullScreenAdScreen::view();
        return view && view->completed && view->closeButton;
      },
      10, "the rewarded ad's countdown to its end"));
  qv::test::ButtonWatch watch(game.world());

  ASSERT_TRUE(game.click(game.adCloseButton()));
  ASSERT_TRUE(game.framesUntil([] { return !FullScreenAdScreen::showing(); }, 10, "the ad closed by its button"));
  game.stepSeconds(1);
  EXPECT_EQ(overlayLockCount(game), std::string("1/3"));
  EXPECT_EQ(game.harness().store().getInt("IndianDressLock25"), 1);
  game.stepSeconds(2);
  EXPECT_EQ(overlayLockCount(game), std::string("1/3")) << "paid once";
  EXPECT_EQ(FullScreenAdScreen::presented().size(), presentedBefore + 1);
  EXPECT_EQ(watch.clicked(), "") << "the click that closed the ad also pressed what lies beneath";
  EXPECT_EQ(game.scene(), kFreeRound);
}

// A first launch where consent is required: the form shows over the paused game two seconds
// after the privacy panel; a click on "Consent" is its answer, and neither that press nor its
// release reaches anything beneath (a probe over the whole game, the game's own buttons).
TEST(OverlayInputWindow, ConsentFormTakesItsAnswerAndNothingBeneathIsPressed) {
  WindowGame game("consent");
  if (!game.unavailable().empty()) GTEST_SKIP() << game.unavailable();
  ASSERT_TRUE(game.ready());
  qv::ump::ConsentInformation::SetDeviceRegion(qv::ump::DeviceRegion::Regulated);
  ASSERT_TRUE(game.clickObject("PrivacyPolicyPanel/Window/AcceptButton"));
  ASSERT_TRUE(game.stepUntil(qv::ump::ConsentInformation::FormShowing, 6, "the consent form"));
  ASSERT_TRUE(game.frames(2));
  const auto consent = game.consentButton(qv::ump::ConsentInformation::kAcceptAll);
  ASSERT_TRUE(consent) << "the form has a Consent button";
  const auto probe = qv::test::addPressProbe(game.world(), "BeneathTheConsentForm");
  ASSERT_TRUE(game.frames(2));
  ASSERT_TRUE(qv::ump::ConsentInformation::FormShowing());
  qv::test::ButtonWatch watch(game.world());

  ASSERT_TRUE(game.click(*consent));
  ASSERT_TRUE(game.framesUntil([] { return !qv::ump::ConsentInformation::FormShowing(); }, 10, "the form answered"));
  ASSERT_TRUE(game.frames(3));

  EXPECT_EQ(game.harness().store().getInt("QVPrefs_HasUserConsent"), 1);
  EXPECT_EQ(game.harness().store().getInt("QVPrefs_PersonalizedAds"), 1);
  EXPECT_TRUE(game.harness().logContains("[Consent] Response : Obtained Successfully"));
  EXPECT_FLOAT_EQ(qv::Time::timeScale(), 1.f) << "the game goes on";
  EXPECT_EQ(probe->downs, 0) << "the press on the form reached the game beneath";
  EXPECT_EQ(probe->ups, 0) << "the release on the form reached the game beneath";
  EXPECT_EQ(probe->clicks, 0);
  EXPECT_EQ(watch.clicked(), "");
  // The launch goes on to the hub.
  EXPECT_TRUE(game.stepUntil([&] { return game.scene() == kHub; }, 12, "the hub"));
}

// A touch, as the platform reports one (a finger, and the same touch as a mouse press with
// which == SDL_TOUCH_MOUSEID; X cannot make touches, so these events are pushed into SDL's
// queue): one press of the hub's next arrow turns the carousel by one page.
TEST(OverlayInputWindow, ATouchReportedAlsoAsAMousePressCountsOnce) {
  WindowGame game("touch-once");
  if (!game.unavailable().empty()) GTEST_SKIP() << game.unavailable();
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(overlayToHub(game));
  const qv::ScrollSnapRect* carousel = game.world().findObjectOfType<qv::ScrollSnapRect>();
  ASSERT_TRUE(carousel);
  ASSERT_EQ(carousel->currentPage(), 0);
  const auto next = game.windowPointOf("Next");
  ASSERT_TRUE(next);
  qv::test::ButtonWatch watch(game.world());
  ASSERT_TRUE(game.touch(*next));
  game.stepSeconds(0.6);
  EXPECT_EQ(watch.clicks("Next"), 1) << "one touch, one click: " << watch.clicked();
  EXPECT_EQ(carousel->currentPage(), 1) << "the carousel turns by one page";
}

// The same input path for a touch on an overlay: a touch on the rewarded lock asks for one video;
// a touch on the ad's close button closes it and reaches nothing beneath (the Home button).
TEST(OverlayInputWindow, ATouchOnTheAdsCloseButtonClosesItAlone) {
  WindowGame game("touch-ad");
  if (!game.unavailable().empty()) GTEST_SKIP() << game.unavailable();
  ASSERT_TRUE(game.ready());
  ASSERT_TRUE(overlayToFreeRound(game));
  overlayLongCountdown();
  const auto lock = game.windowPointOf("IndianDressLock25");
  ASSERT_TRUE(lock);
  const size_t presentedBefore = FullScreenAdScreen::presented().size();
  qv::test::ButtonWatch lockWatch(game.world());
  ASSERT_TRUE(game.touch(*lock));
  ASSERT_TRUE(game.stepUntil(adCloseButtonShown, 5, "the rewarded ad with its close button"));
  EXPECT_EQ(lockWatch.clicks("IndianDressLock25"), 1) << lockWatch.clicked();
  EXPECT_EQ(FullScreenAdScreen::presented().size(), presentedBefore + 1) << "one video asked for";

  qv::test::ButtonWatch watch(game.world());
  ASSERT_TRUE(game.touch(game.adCloseButton()));
  ASSERT_TRUE(game.framesUntil([] { return !FullScreenAdScreen::showing(); }, 10, "the ad closed by a touch"));
  game.stepSeconds(1.5);
  EXPECT_EQ(watch.clicked(), "") << "the touch that closed the ad also pressed what lies beneath";
  EXPECT_EQ(game.scene(), kFreeRound);
  EXPECT_EQ(overlayLockCount(game), std::string("0/3"));
}

}  // namespace
