// Runs against a real display: under Xvfb in CI (tools/test.sh starts one when none is set).
#include "engine/platform/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/device/ScreenCapture.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace {

// Only queues the event: SDL copies it, so the local may go out of scope, and the test sees its
// effect after later frame() calls.
void pushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

TEST(SdlWindow, OpensDrawsTakesAPressAndQuitsOnClose) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  qv::Application::reset();
  auto window = qv::platform::SdlWindow::open({.width = 540, .height = 960, .vsync = false});
  // Past the skip above a display is set, so a null window is a failure here, not a reason to
  // skip.
  ASSERT_TRUE(window) << "a display is set but no window opened";
  qv::World world;
  world.makeCurrent();
  window->attach(world);

  qv::GameObject& canvas = world.create("Canvas");
  canvas.addComponent<qv::ui::Canvas>();
  qv::GameObject& play = world.create("Play", &canvas);
  play.transform().setSize({400, 200});
  auto& image = play.addComponent<qv::ui::Image>();
  image.color = qv::Color::rgb(0xff0000);
  auto& button = play.addComponent<qv::ui::Button>();
  int clicks = 0;
  button.onClick.addListener([&] { ++clicks; });

  ASSERT_TRUE(window->frame());
  const qv::Pixmap first = qv::ScreenCapture::capture();
  ASSERT_EQ(first.width(), 540);
  ASSERT_EQ(first.height(), 960);
  EXPECT_EQ(first.at(270, 480), (qv::Rgba{255, 0, 0, 255})) << "the button is drawn in the middle";

  pushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
  // A frame runs between press and release, so the two are not queued together.
  ASSERT_TRUE(window->frame());
  pushMouse(SDL_MOUSEBUTTONUP, 270, 480);
  // The count is read only after three frames, so a second, unwanted click in that time would show
  // as 2.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(window->frame());
  EXPECT_EQ(clicks, 1);

  // A lower resolution is the frame: drawn and captured at that size, the pointer mapped into it,
  // the picture still filling the window.
  qv::Screen::setResolution(270, 480, true);
  ASSERT_TRUE(window->frame());
  const qv::Pixmap low = qv::ScreenCapture::capture();
  ASSERT_EQ(low.width(), 270);
  ASSERT_EQ(low.height(), 480);
  // The middle of the lower frame: half of 270 by 480 is (135, 240).
  EXPECT_EQ(low.at(135, 240), (qv::Rgba{255, 0, 0, 255}));
  EXPECT_NE(low.at(5, 5), (qv::Rgba{255, 0, 0, 255}));
  // Mouse positions stay in window pixels: (270, 480) scales by 270/540 to (135, 240). Taken
  // unscaled it would lie just outside the frame, whose last pixel is (269, 479).
  pushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
  ASSERT_TRUE(window->frame());
  pushMouse(SDL_MOUSEBUTTONUP, 270, 480);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(window->frame());
  EXPECT_EQ(clicks, 2) << "a press in the window's middle lands in the lower frame's middle";
  // This maps to (10, 10), off the button, so the count must stay at 2.
  pushMouse(SDL_MOUSEBUTTONDOWN, 20, 20);
  ASSERT_TRUE(window->frame());
  pushMouse(SDL_MOUSEBUTTONUP, 20, 20);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(window->frame());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(qv::Screen::width(), 270);

  // F3 shows the debug overlay on the window only (captures stay the game's frame), F3 again hides it.
  const qv::Pixmap before = qv::ScreenCapture::capture();
  // The first pass expects the overlay on, the second off; one key-down each is enough to toggle
  // it.
  for (bool shown : {true, false}) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F3;
    SDL_PushEvent(&key);
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(window->frame());
    EXPECT_EQ(window->debugOverlay(), shown);
    EXPECT_EQ(qv::ScreenCapture::capture().at(10, 10), before.at(10, 10));
  }

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The close event makes frame() return false, which ends a caller's frame loop, and also records
  // the quit request.
  EXPECT_FALSE(window->frame());
  EXPECT_TRUE(qv::Application::quitRequested());
  // Locals are destroyed in reverse order, so the world would go before the window; resetting here
  // releases the window while its attached world still exists.
  window.reset();
  qv::Application::reset();
  // The 270 by 480 resolution was set through a static call, so it is undone for tests that run
  // later in this process.
  qv::Screen::reset();
}

}  // namespace
