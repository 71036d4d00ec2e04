#pragma once
// The game in a real window, as the window tests play it: the game's harness (its world, on a
// fresh data folder) with an SdlWindow attached, pressed through the X server's own pointer and
// seen through the X server's pixels, so a test presses and sees what a player presses and sees.
//
//   qv::test::WindowGame game("interstitial");
//   if (!game.unavailable().empty()) GTEST_SKIP() << game.unavailable();
//   ASSERT_TRUE(game.ready());
//   ASSERT_TRUE(game.clickObject("PrivacyPolicyPanel/Window/AcceptButton"));
//   ASSERT_TRUE(game.stepUntil([&] { return game.scene() == "MainSelection-AB1"; }, 15, "the hub"));
//
// The pointer: xdotool, run as a child process for each move, press and release. It returns once
// the X server has taken the events; the test then runs window frames (SdlWindow::frame: SDL's
// events pumped into the game's input, the world ticked by the measured real time) until SDL
// reports the pointer where it was sent, or its button down or up. A press and its release are
// separate events at least one frame apart, as a finger's are. X has no touch input that a client
// can make, so the touch helpers push SDL's own touch events (see touch()).
//
// Time: frames() and framesUntil() run window frames in real time; stepUntil() and stepSeconds()
// run the game ahead on the harness's stepped clock (fixed steps of 1/60 s, no events pumped)
// where a test only waits for the game. Those frames are not drawn but the last, which the window
// shows: drawing is most of what a frame costs, so a minute of game time takes a fraction of a
// second. Waits are for conditions, with generous limits; none is an assertion by itself.
//
// The device: online, 4096 MB (the full resolution), the ad SDK stand-ins on their stepped clock.
// The screen: screen() reads the window's pixels back from the X server (what the display shows,
// the platform's overlays included); save() writes it as a PNG under the build's artefacts folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/harness/Harness.h"
#include "engine/platform/SdlWindow.h"
#include "engine/resource/Pixmap.h"
#include "support/TempDir.h"

namespace qv::test {

class WindowGame {
 public:
  // Launches the game (its first scene, the privacy panel on a first launch) in a 540 x 960 window.
  explicit WindowGame(const std::string& name);
  ~WindowGame();
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  // Empty when there is an X display to play on; else why not (the test skips).
  const std::string& unavailable() const { return unavailable_; }
  // Fails when there is a display but the game's window is not usable there (no window, not an
  // X window, not wholly on the screen).
  ::testing::AssertionResult ready() const;
  Harness& harness() { return *harness_; }
  platform::SdlWindow& window() { return *window_; }
  World& world() { return harness_->world(); }
  std::string scene() const;

  // ---- time
  ::testing::AssertionResult frames(int count);
  // Window frames until `done` holds (checked before each), for at most `realSeconds`.
  ::testing::AssertionResult framesUntil(const std::function<bool()>& done, double realSeconds,
                                         const std::string& what);
  // Stepped frames until `done` holds (checked before each), for at most `gameSeconds` of game
  // time, then one more, drawn.
  ::testing::AssertionResult stepUntil(const std::function<bool()>& done, double gameSeconds,
                                       const std::string& what);
  void stepSeconds(double gameSeconds);

  // ---- where things are
  // The window pixel (window coordinates, origin top-left) of a pixel of the game's frame.
  Vec2 toWindow(Vec2 screenPx) const;
  // The window pixel of the centre of the active object at `path` (Harness::find).
  std::optional<Vec2> windowPointOf(std::string_view path) const;
  // The object that a press at a window pixel reaches in the game (the topmost raycast target).
  GameObject* gameObjectAt(Vec2 windowPx) const;
  // The window pixel at the centre of the interstitial's close button; of the consent form's
  // button that gives `answer` (ConsentInformation::kAcceptAll, ...), found through answerAt.
  Vec2 adCloseButton() const;
  std::optional<Vec2> consentButton(const std::string& answer) const;

  // ---- the X pointer (xdotool)
  ::testing::AssertionResult moveTo(Vec2 windowPx);
  ::testing::AssertionResult press();
  ::testing::AssertionResult release();
  // Moves there, presses, runs a frame, releases, runs `framesAfter` frames.
  ::testing::AssertionResult click(Vec2 windowPx, int framesAfter = 3);
  // Clicks the centre of the active object at `path`; fails when another object lies on top there.
  ::testing::AssertionResult clickObject(std::string_view path, int framesAfter = 3);

  // ---- a finger, as SDL reports one: SDL_FINGERDOWN/UP and, since the window asks SDL for it
  // (SDL_HINT_TOUCH_MOUSE_EVENTS), the same touch again as a mouse press and release with
  // `which == SDL_TOUCH_MOUSEID`, in the order SDL sends them (X cannot make touches: these are
  // pushed into SDL's queue). Then frames, as click() does.
  ::testing::AssertionResult touch(Vec2 windowPx, int framesAfter = 3);

  // ---- the screen
  // The window's pixels as the X server shows them (the window's size).
  Pixmap screen();
  // `folder` under the build's artefacts folder (build/<preset>/artefacts/`folder`).
  static std::string artefacts(const std::string& folder);
  // Writes `image` as `folder`/`name`.png under the build's artefacts folder; returns the path.
  static std::string save(const Pixmap& image, const std::string& folder, const std::string& name);

 private:
  ::testing::AssertionResult xdotool(const std::vector<std::string>& args);
  ::testing::AssertionResult waitForPointer(const std::function<bool(int x, int y, uint32_t buttons)>& done,
                                            const std::string& what);

  std::string unavailable_, problem_;
  std::unique_ptr<TempDir> dir_;
  std::unique_ptr<Harness> harness_;
  std::unique_ptr<platform::SdlWindow> window_;
  unsigned long xWindow_ = 0;  // the window's X id
};

// Counts the clicks of every ui::Button in the world at the time of the call (inactive ones too),
// by the button's path: what a press reached beneath an overlay.
class ButtonWatch {
 public:
  explicit ButtonWatch(World& world);
  // "Canvas/Homebtn x1, ..." of every button clicked since the watch began; "" when none.
  std::string clicked() const;
  int clicks(std::string_view path) const;

 private:
  struct Counts;
  std::shared_ptr<Counts> counts_;
};

// What reached a probe: a nearly transparent control over the whole screen, on a canvas above
// every canvas of the game (still below the platform's overlays), that counts the pointer events
// the game's interface hands it. It stands for "anything of the game beneath".
struct PressCounts {
  int downs = 0, ups = 0, clicks = 0;
};
std::shared_ptr<const PressCounts> addPressProbe(World& world, const std::string& name);

// The fraction of pixels (0..1) whose colour differs by more than `tolerance` in any channel; 1
// when the sizes differ.
double changedFraction(const Pixmap& a, const Pixmap& b, int tolerance = 24);

}  // namespace qv::test
