/*
 * Plays through the main menu as a user would: start, sound switch, link buttons, exit question
 * and the one-time reward for visiting the video channel. The fixture loads the menu and runs one
 * frame before each test, which then presses buttons by path and steps simulated time. Outcomes
 * are read from static recorders for the log, opened links, audio volume and quit requests, and
 * from the harness's store. Those recorders are shared by the whole process, so the fixture resets
 * them around each test.
 */
#include "engine/device/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/device/RemoteSettings.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "game/flow/FlowTestBuild.h"
#include "game/flow/Youtubebtn.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class MainMenuScene : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clearHistory();
    UrlOpener::clearRecord();
    AudioListener::reset();
    Application::clearQuitRequest();
    ASSERT_TRUE(harness.loadScene("MainMenu"));
    harness.stepFrames(1);
  }
  // A quit request, a muted listener or a remote override left behind would change the next test,
  // since all three are static.
  void TearDown() override {
    Application::clearQuitRequest();
    AudioListener::reset();
    RemoteSettings::reset();
  }
  bool shown(const char* path) const {
    GameObject* o = harness.find(path, true);
    return o && o->activeInHierarchy();
  }
  // A fatal assertion inside a helper ends only the helper, so the test goes on after a missed
  // tap; the path is printed to tell which one it was.
  void tap(const char* path) { ASSERT_TRUE(harness.press(path).reachedTarget()) << path; }

  test::FlowTestResources resources;
  test::TempDir dir{"main-menu"};
  Harness harness{test::flowTestBuild(dir.path().string())};
};

TEST_F(MainMenuScene, PlayFillsTheBarOver2point5sThenOpensModeSelection) {
  tap("Play");
  EXPECT_TRUE(Log::contains(" Sound Played is = "));
  EXPECT_FALSE(harness.find("Play")->getComponent<ui::Button>()->interactable());
  // Halfway through the 2.5 s the bar must be partly filled. The scene must still be the menu at
  // 2.45 s and have changed at 2.55 s.
  harness.stepSeconds(1.25);
  EXPECT_GT(*harness.fill("Bar"), 0.3f);
  EXPECT_LT(*harness.fill("Bar"), 1.f);
  harness.stepSeconds(1.2);
  EXPECT_EQ(harness.scenes().activeScene().name, "MainMenu");
  harness.stepSeconds(0.1);
  EXPECT_EQ(harness.scenes().activeScene().name, "MainSelection");
}

TEST_F(MainMenuScene, TheSoundSwitchMutesForTheRunAndSwapsThePicture) {
  EXPECT_EQ(harness.spritePath("sound"), "bag/On");
  tap("sound");
  EXPECT_FALSE(GameManager::Instance().SoundOn);
  EXPECT_EQ(AudioListener::volume(), 0.f);
  EXPECT_EQ(harness.spritePath("sound"), "bag/Off");
  tap("sound");
  EXPECT_TRUE(GameManager::Instance().SoundOn);
  EXPECT_EQ(AudioListener::volume(), 1.f);
  EXPECT_EQ(harness.spritePath("sound"), "bag/On");
}

TEST_F(MainMenuScene, PopupAndLinkButtonsOpenTheConfiguredPages) {
  tap("Privacy");
  EXPECT_TRUE(shown("PrivacyPopup"));
  // The order of the rows matters: the first button sits inside the popup opened above, and the
  // loop closes the popup before the other two are pressed.
  struct Case {
    const char* button;
    const char* url;
    const char* logLine;
  } cases[] = {
      {"PrivacyPopup/Window/Visit", "https://www.example.com/privacy-policy", "Privacy Link"},
      {"/MainMenuCanvas/Rate", "reviewId=0", "Rating Link"},
      {"/MainMenuCanvas/More", "apps/dev?id=quorvane-games", nullptr},
  };
  for (const Case& c : cases) {
    // Each button logs the same click sound line, so the history is emptied to make sure that the
    // line belongs to this tap.
    Log::clearHistory();
    tap(c.button);
    EXPECT_TRUE(UrlOpener::wasOpened(c.url)) << c.button;
    if (c.logLine) {
      EXPECT_TRUE(Log::contains(c.logLine)) << c.button;
    }
    EXPECT_TRUE(Log::contains(" Sound Played is = ")) << c.button;
    if (shown("PrivacyPopup")) {
      tap("PrivacyPopup/Window/Accept");
      EXPECT_FALSE(shown("PrivacyPopup"));
    }
  }
  // The record of links is not cleared between rows, so three entries mean that each button opened
  // exactly one page.
  EXPECT_EQ(UrlOpener::opened().size(), 3u);
}

TEST_F(MainMenuScene, TheBackKeyAsksAndTheFacesStayOrLeave) {
  harness.back();
  ASSERT_TRUE(shown("ExitPopup"));
  tap("ExitPopup/Window/Buttons/No");
  EXPECT_TRUE(shown("ExitPopup/Window/happy"));
  EXPECT_FALSE(shown("ExitPopup/Window/Buttons"));
  // The happy face stays for about a second before the popup closes.
  harness.stepSeconds(1.05);
  EXPECT_FALSE(shown("ExitPopup"));
  // Asks for the face's own flag, because with the popup closed shown() would be false even if the
  // face had been left on, and it would then reappear with the next question.
  EXPECT_FALSE(harness.find("happy", true)->activeSelf());
  EXPECT_FALSE(Application::quitRequested());

  harness.back();
  ASSERT_TRUE(shown("ExitPopup/Window/Buttons/Yes"));  // the question again, no face
  EXPECT_FALSE(shown("ExitPopup/Window/happy"));
  tap("ExitPopup/Window/Buttons/Yes");
  EXPECT_TRUE(shown("ExitPopup/Window/sad"));
  // The sad face holds the exit back: no request at 0.9 s, and one at 1.05 s.
  harness.stepSeconds(0.9);
  EXPECT_FALSE(Application::quitRequested());
  harness.stepSeconds(0.15);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_FALSE(harness.find("sad", true)->activeSelf());
}

TEST_F(MainMenuScene, TheVideoChannelRewardIsPaidOnceAndTheButtonStaysHidden) {
  ASSERT_TRUE(shown("YouTube"));  // the shipped remote settings switch it on
  harness.store().setInt("TotalCoins", 40);
  tap("YouTube");
  EXPECT_TRUE(UrlOpener::wasOpened("https://video.example.com/@quorvane-games"));
  // 40 coins plus the reward of 500.
  EXPECT_EQ(harness.store().getInt("TotalCoins"), 540);
  EXPECT_EQ(harness.store().getInt("YoutubeBtnClicked"), 1);
  EXPECT_FALSE(shown("YouTube"));
  EXPECT_TRUE(harness.find("CoinsParticle")->getComponent<ParticleSystem>()->isPlaying());

  // A second press (the button is gone, so through its operation) pays nothing.
  harness.find("YouTube", true)->getComponent<Youtubebtn>()->GoToLink();
  EXPECT_EQ(harness.store().getInt("TotalCoins"), 540);

  // The store outlives the restart, so the saved click keeps the button hidden and the reward from
  // being paid again.
  harness.restart();
  harness.loadScene("MainMenu");
  harness.stepFrames(1);
  EXPECT_FALSE(shown("YouTube"));
  EXPECT_EQ(harness.store().getInt("TotalCoins"), 540);
}

TEST_F(MainMenuScene, TheRemoteSwitchOffHidesTheUnusedButton) {
  // SetUp has already loaded the menu with the switch on, so the scene is loaded again for the
  // override to take effect.
  RemoteSettings::setOverride("YouTubeBtn", false);
  harness.loadScene("MainMenu");
  harness.stepFrames(1);
  EXPECT_FALSE(shown("YouTube"));
  // The default of -1 tells a key that was never written from a stored 0: hiding the button must
  // not count as a click.
  EXPECT_EQ(harness.store().getInt("YoutubeBtnClicked", -1), -1);
}

}  // namespace
