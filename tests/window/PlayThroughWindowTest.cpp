// A first session played in the window by mouse alone: the privacy
// panel, the hub, a free round dressed and finished to its gift box, then a versus round to its
// result. Every press is the X server's pointer on the control's centre (WindowGame.h); the waits
// for the game run on the stepped clock. Each screen the player reaches is kept as a screenshot,
// build/<preset>/artefacts/playthrough/NN-name.png (the folder is printed), and compared with the
// one before: the step fails when the screen did not change as a player expects (the scene, what
// it shows, and enough of its pixels).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "engine/core/GameObject.h"
#include "sdk/adsim/AdProfile.h"
#include "sdk/adsim/FullScreenAdScreen.h"
#include "window/WindowGame.h"

namespace {

using qv::sdk::AdKind;
using qv::sdk::FullScreenAdScreen;
using qv::test::WindowGame;

constexpr const char* kPlayHub = "MainSelection-AB1";
constexpr const char* kPlayVersus = "Multi-Velmoran Princess-AB1";

// The screens of one play-through, numbered in order.
class PlayThroughScreens {
 public:
  // The screenshots of an earlier run go first.
  explicit PlayThroughScreens(WindowGame& game) : game_(game) {
    std::error_code ec;
    std::filesystem::remove_all(WindowGame::artefacts("playthrough"), ec);
  }

  // What the screen `name` must show: the active scene, a check of what the game shows, and the
  // part of the pixels (0..1) that differ from the screen before.
  struct Expect {
    std::string scene;
    std::function<bool()> shows{};
    std::string showsWhat{};
    double minChange = 0.05;
  };

  ::testing::AssertionResult screen(const std::string& name, const Expect& expect) {
    if (auto r = game_.frames(2); !r) return r;  // the window shows the frame the game is at
    const qv::Pixmap now = game_.screen();
    char numbered[64];
    std::snprintf(numbered, sizeof numbered, "%02d-%s", ++count_, name.c_str());
    const std::string file = WindowGame::save(now, "playthrough", numbered);
    if (count_ == 1) std::printf("play-through screenshots: %s\n", std::filesystem::path(file).parent_path().c_str());
    if (now.empty()) return ::testing::AssertionFailure() << numbered << ": the window's pixels could not be read";
    const double change = previous_.empty() ? 1.0 : qv::test::changedFraction(previous_, now);
    previous_ = now;
    std::printf("  %s: scene \"%s\", %.1f %% of the pixels changed\n", numbered, game_.scene().c_str(), change * 100);
    if (game_.scene() != expect.scene) {
      return ::testing::AssertionFailure() << numbered << ": the scene is \"" << game_.scene() << "\", not \""
                                           << expect.scene << "\" (" << file << ")";
    }
    if (expect.shows && !expect.shows()) {
      return ::testing::AssertionFailure() << numbered << ": the screen does not show " << expect.showsWhat << " ("
                                           << file << ")";
    }
    if (change < expect.minChange) {
      return ::testing::AssertionFailure() << numbered << ": only " << change * 100 << " % of the screen changed, "
                                           << expect.minChange * 100 << " % expected (" << file << ")";
    }
    return ::testing::AssertionSuccess();
  }

 private:
  WindowGame& game_;
  qv::Pixmap previous_;
  int count_ = 0;
};

bool playActive(WindowGame& game, const std::string& path) {
  const qv::GameObject* o = game.harness().find(path, true);
  return o && o->activeInHierarchy();
}

// A check that the object at `path` is shown.
std::function<bool()> showing(WindowGame& game, const std::string& path) {
  return [&game, path] { return playActive(game, path); };
}

// An interstitial on screen with its close button.
bool interstitialWithCloseButton() {
  const auto view = FullScreenAdScreen::view();
  return view && view->kind == AdKind::Interstitial && view->closeButton;
}

// The in-game interstitial of a versus round, after its "Loading Ad" count: closed with its
// button, and the round goes on (the scene, its clock).
::testing::AssertionResult closeInGameAd(WindowGame& game, PlayThroughScreens& screens) {
  if (auto r = game.stepUntil(interstitialWithCloseButton, 10, "the in-game interstitial"); !r) return r;
  if (auto r = screens.screen("in-game-ad", {kPlayVersus, FullScreenAdScreen::showing, "the ad", 0.5}); !r) return r;
  if (auto r = game.click(game.adCloseButton()); !r) return r;
  if (auto r = game.framesUntil([] { return !FullScreenAdScreen::showing(); }, 10, "the ad closed"); !r) return r;
  game.stepSeconds(0.5);
  return screens.screen("round-goes-on", {kPlayVersus, showing(game, "TimerObj"), "the round and its clock", 0.5});
}

TEST(PlayThroughWindow, PrivacyHubFreeRoundToTheGiftBoxThenAVersusRoundToItsResult) {
  WindowGame game("playthrough");
  if (!game.unavailable().empty()) GTEST_SKIP() << game.unavailable();
  ASSERT_TRUE(game.ready());
  PlayThroughScreens screens(game);
  const std::string first = game.scene();

  // The privacy panel of a first launch, accepted.
  ASSERT_TRUE(screens.screen("privacy", {first, showing(game, "PrivacyPolicyPanel/Window/AcceptButton"), "the privacy panel"}));
  ASSERT_TRUE(game.clickObject("PrivacyPolicyPanel/Window/AcceptButton"));
  ASSERT_TRUE(game.stepUntil([&] { return game.scene() == kPlayHub; }, 15, "the hub"));
  game.stepSeconds(1.4);
  ASSERT_TRUE(screens.screen("hub", {kPlayHub, showing(game, "Page1/IndianCard"), "the contest carousel", 0.3}));

  // A free round: Free Style, the Velmoran card.
  ASSERT_TRUE(game.clickObject("FreeMode"));
  ASSERT_TRUE(game.stepUntil([&] { return game.scene() == "SelectionFreeMode"; }, 5, "the free-style list"));
  game.stepSeconds(1.1);
  ASSERT_TRUE(screens.screen("free-style", {"SelectionFreeMode", showing(game, "Velmoran Princess"), "the free-style cards", 0.3}));
  ASSERT_TRUE(game.clickObject("Velmoran Princess"));
  ASSERT_TRUE(game.stepUntil([&] { return game.scene() == "Velmoran Princess"; }, 10, "the free Velmoran round"));
  game.stepSeconds(0.7);
  ASSERT_TRUE(screens.screen("free-description", {"Velmoran Princess", showing(game, "DescriptionPanel"), "the description panel", 0.3}));
  ASSERT_TRUE(game.stepUntil([&] { return playActive(game, "MainGrid"); }, 5, "the wardrobe"));
  game.stepSeconds(1.7);
  ASSERT_TRUE(screens.screen("wardrobe", {"Velmoran Princess", showing(game, "DressGrid"), "the dress grid", 0.1}));

  // Dressed: a dress and a necklace, then lipstick on the make-up panel.
  ASSERT_TRUE(game.clickObject("DressGrid/Item2"));
  ASSERT_TRUE(game.clickObject("NecklaceTab"));
  ASSERT_TRUE(game.clickObject("NecklaceGrid/Item5"));
  game.stepSeconds(0.5);
  ASSERT_TRUE(screens.screen("dressed", {"Velmoran Princess", showing(game, "NecklaceGrid"), "the necklace grid", 0.02}));
  ASSERT_TRUE(game.clickObject("MakeUpPanelBtn/Switch"));
  game.stepSeconds(0.6);
  ASSERT_TRUE(game.clickObject("LipsTab"));
  ASSERT_TRUE(game.clickObject("LipsGrid/Item3"));
  game.stepSeconds(0.6);
  ASSERT_TRUE(screens.screen("make-up", {"Velmoran Princess", showing(game, "MakeUpItems"), "the make-up panel", 0.05}));
  ASSERT_TRUE(game.clickObject("DressUpPanelBtn/Switch"));
  game.stepSeconds(0.6);
  ASSERT_TRUE(game.clickObject("OkBtn"));
  ASSERT_TRUE(game.stepUntil([&] { return playActive(game, "SemiFinalGrid/Buttons/DoneBtn"); }, 5, "the finished look"));
  game.stepSeconds(1.8);
  ASSERT_TRUE(screens.screen("finished-look", {"Velmoran Princess", showing(game, "SemiFinalGrid"), "the finished look", 0.1}));

  // Done: judged, then the gift box; the round's end interstitial, closed with its button.
  ASSERT_TRUE(game.clickObject("SemiFinalGrid/Buttons/DoneBtn"));
  ASSERT_TRUE(game.stepUntil([&] { return playActive(game, "Congo"); }, 5, "the gift box"));
  game.stepSeconds(0.8);
  ASSERT_TRUE(screens.screen("gift-box", {"Velmoran Princess", showing(game, "Congo"), "the gift box", 0.2}));
  EXPECT_EQ(game.harness().store().getInt("LevelPlayed"), 1) << "the free round is counted";
  ASSERT_TRUE(game.stepUntil(interstitialWithCloseButton, 10, "the round's end interstitial"));
  ASSERT_TRUE(screens.screen("round-end-ad", {"Velmoran Princess", FullScreenAdScreen::showing, "the ad", 0.5}));
  ASSERT_TRUE(game.click(game.adCloseButton()));
  ASSERT_TRUE(game.framesUntil([] { return !FullScreenAdScreen::showing(); }, 10, "the ad closed"));
  ASSERT_TRUE(game.stepUntil([&] { return playActive(game, "Congo/Window/Next"); }, 8, "the gift box's Continue"));
  game.stepSeconds(0.5);
  ASSERT_TRUE(screens.screen("gift-box-continue", {"Velmoran Princess", showing(game, "Congo"), "the gift box", 0.5}));

  // Continue: the loading screen, then what it opens at a tap.
  ASSERT_TRUE(game.clickObject("Congo/Window/Next"));
  ASSERT_TRUE(game.stepUntil([&] { return game.scene() == "Loading2"; }, 5, "the loading screen"));
  ASSERT_TRUE(game.stepUntil([&] { return playActive(game, "TapToContinue"); }, 10, "tap to continue"));
  ASSERT_TRUE(screens.screen("loading", {"Loading2", showing(game, "TapToContinue"), "its prompt", 0.5}));
  ASSERT_TRUE(game.clickObject("Continue"));
  ASSERT_TRUE(game.stepUntil([&] { return game.scene() != "Loading2"; }, 5, "the next scene"));
  // The game takes the player on to the contests, where the rate-us prompt greets her (the third
  // start of its handler in this session): closed.
  ASSERT_TRUE(game.stepUntil([&] { return game.scene() == "EventSelection-AB1"; }, 5, "the contests"));
  if (game.stepUntil([&] { return playActive(game, "RateUsPopup"); }, 3, "the rate-us prompt")) {
    game.stepSeconds(2);  // its close button grows in
    ASSERT_TRUE(screens.screen("rate-us", {"EventSelection-AB1", showing(game, "RateUsPanel"), "the rate-us prompt", 0.5}));
    ASSERT_TRUE(game.clickObject("RateUsPanel/Close"));
    ASSERT_TRUE(game.stepUntil([&] { return !playActive(game, "RateUsPopup"); }, 3, "the prompt closed"));
  }
  game.stepSeconds(0.5);
  ASSERT_TRUE(screens.screen("contests", {"EventSelection-AB1", showing(game, "Multi-Velmoran Princess-AB1"), "the contests", 0.2}));

  // The versus round: its description panel searches for a rival; Play opens the VS panel, GO
  // starts both clocks.
  ASSERT_TRUE(game.clickObject("Multi-Velmoran Princess-AB1"));
  ASSERT_TRUE(game.stepUntil([&] { return game.scene() == kPlayVersus; }, 10, "the versus round"));
  ASSERT_TRUE(game.stepUntil([&] { return playActive(game, "Connecting/Rival found!"); }, 6, "the rival"));
  game.stepSeconds(1);
  ASSERT_TRUE(screens.screen("rival-found", {kPlayVersus, showing(game, "DescriptionPanel/Card/Play"), "the rival and Play", 0.5}));
  ASSERT_TRUE(game.clickObject("DescriptionPanel/Card/Play"));
  game.stepSeconds(0.5);
  ASSERT_TRUE(screens.screen("vs-panel", {kPlayVersus, showing(game, "VersesPanel/Content/Go"), "the VS panel", 0.1}));
  ASSERT_TRUE(game.clickObject("VersesPanel/Content/Go"));
  ASSERT_TRUE(game.stepUntil([&] { return playActive(game, "TimerObj"); }, 3, "the contest clock"));
  game.stepSeconds(1.7);
  ASSERT_TRUE(screens.screen("versus-wardrobe", {kPlayVersus, showing(game, "TimerObj"), "the contest clock", 0.2}));

  // A winning look: a dress, shoes and blush. About 30 s into the round the in-game interstitial
  // shows, its close button over the round's Home button: closed with it, the round goes on.
  bool inGameAdMet = false;
  const auto inGameAdComing = [&] { return playActive(game, "LoadingAdBg") || FullScreenAdScreen::showing(); };
  for (const char* control : {"DressGrid/Item2", "ShoesTab", "ShoesGrid/Item1", "MakeUpPanelBtn/Switch", "BlushTab",
                              "BlushGrid/Item1", "DressUpPanelBtn/Switch"}) {
    if (!inGameAdMet && inGameAdComing()) {  // a slow machine: it came while she dressed
      ASSERT_TRUE(closeInGameAd(game, screens));
      inGameAdMet = true;
    }
    ASSERT_TRUE(game.clickObject(control));
  }
  game.stepSeconds(0.5);
  ASSERT_TRUE(screens.screen("versus-dressed", {kPlayVersus, showing(game, "TimerObj/Submitbtn"), "the submit button", 0.02}));
  if (!inGameAdMet) {
    ASSERT_TRUE(game.stepUntil(inGameAdComing, 40, "the in-game interstitial"));
    ASSERT_TRUE(closeInGameAd(game, screens));
  }

  // Submitted; while the rival still dresses the game asks first and waits for her.
  ASSERT_TRUE(game.clickObject("TimerObj/Submitbtn"));
  game.stepSeconds(0.3);
  if (playActive(game, "WantToSubmitPanelBeforeTime")) {
    ASSERT_TRUE(screens.screen("submit-question", {kPlayVersus, {}, "", 0.1}));
    ASSERT_TRUE(game.clickObject("WantToSubmitPanelBeforeTime/Window/SubmitNow"));
    game.stepSeconds(0.3);
  }
  if (playActive(game, "PanelForWait")) {
    ASSERT_TRUE(screens.screen("waiting", {kPlayVersus, {}, "", 0.1}));
  }

  // The judging: its ad's "Loading Ad" count, then the judges' interstitial, unless the one before
  // was too recent (the runtime's interval between interstitials), closed with its button.
  ASSERT_TRUE(game.stepUntil([&] { return playActive(game, "SubmittingPanel"); }, 12, "the judging"));
  ASSERT_TRUE(game.stepUntil([&] { return !playActive(game, "LoadingAdBg"); }, 8, "the judges' ad's count"));
  game.stepSeconds(0.2);
  if (FullScreenAdScreen::showing()) {
    ASSERT_TRUE(game.stepUntil(interstitialWithCloseButton, 5, "the judges' ad's close button"));
    ASSERT_TRUE(screens.screen("judges-ad", {kPlayVersus, FullScreenAdScreen::showing, "the ad", 0.5}));
    ASSERT_TRUE(game.click(game.adCloseButton()));
    ASSERT_TRUE(game.framesUntil([] { return !FullScreenAdScreen::showing(); }, 10, "the ad closed"));
  }
  game.stepSeconds(0.5);
  ASSERT_TRUE(screens.screen("reveal", {kPlayVersus, showing(game, "SubmittingPanel"), "the reveal", 0.2}));
  const auto winnerShown = [&] {
    return playActive(game, "SubmittingPanel/YouWinningImg") || playActive(game, "SubmittingPanel/OtherWinnerImg");
  };
  ASSERT_TRUE(game.stepUntil(winnerShown, 25, "the winner"));
  game.stepSeconds(0.5);
  ASSERT_TRUE(screens.screen("winner", {kPlayVersus, winnerShown, "the winner", 0.05}));
  // The figures' moves: the loser walks off, the winner steps to the middle; the other buttons.
  ASSERT_TRUE(game.stepUntil([&] { return playActive(game, "SubmittingPanel/Backdrop/Home"); }, 8, "the result's buttons"));
  game.stepSeconds(0.5);
  ASSERT_TRUE(screens.screen("result", {kPlayVersus, showing(game, "SubmittingPanel/Backdrop/NextbtnMultiEvent"), "the result's buttons", 0.05}));
  ASSERT_TRUE(game.clickObject("SubmittingPanel/Backdrop/NextbtnMultiEvent"));
  ASSERT_TRUE(game.stepUntil([&] { return playActive(game, "Congo"); }, 3, "the gift box"));
  game.stepSeconds(0.8);
  ASSERT_TRUE(screens.screen("versus-gift-box", {kPlayVersus, showing(game, "Congo"), "the gift box", 0.2}));
  EXPECT_EQ(game.harness().store().getInt("MultiLevelPlayed"), 1);
}

}  // namespace
