// Runs against a real display: under Xvfb in CI (tools/test.sh starts one when none is set).
#include "engine/platform/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/device/ScreenCapture.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/resource/Sprite.h"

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

bool samePicture(const qv::Pixmap& a, const qv::Pixmap& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.data(), a.data() + static_cast<size_t>(a.width()) * a.height(), b.data());
}

void pushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}

TEST(SdlWindow, PresentsAFrameOnlyWhenItsPictureCanDiffer) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  qv::Application::reset();
  auto window = qv::platform::SdlWindow::open({.width = 540, .height = 960, .vsync = false});
  ASSERT_TRUE(window) << "a display is set but no window opened";
  qv::World world;
  world.makeCurrent();
  window->attach(world);
  // A filtered picture under the whole screen, a turned, see-through box above it and another far
  // from it: a redraw of the parts that changed alone must give the pixels of a whole one.
  qv::GameObject& canvas = world.create("Canvas");
  canvas.addComponent<qv::ui::Canvas>();
  auto gradient = std::make_shared<qv::Pixmap>(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      gradient->at(x, y) = {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 128, 255};
    }
  }
  auto sprite = std::make_shared<qv::Sprite>();
  sprite->pixmap = gradient;
  sprite->size = {16, 16};
  qv::GameObject& page = world.create("Page", &canvas);
  page.transform().setSize({1080, 1920});
  page.addComponent<qv::ui::Image>().sprite = sprite;
  qv::GameObject& box = world.create("Box", &canvas);
  box.transform().setSize({300, 200});
  box.transform().setLocalRotation(12);
  box.addComponent<qv::ui::Image>().color = qv::Color::rgb(0xffcc00, 0.7f);
  qv::GameObject& far = world.create("Far", &canvas);
  far.transform().setSize({80, 80});
  far.transform().setLocalPosition({-350, 700, 0});
  far.addComponent<qv::ui::Image>().color = qv::Color::rgb(0x00ccff, 0.5f);

  // Until the window's own events (shown, exposed...) have come: then still frames are skipped.
  const auto settle = [&] {
    int still = 0;
    for (int i = 0; i < 240 && still < 3; ++i) {
      const uint64_t skipped = window->framesSkipped();
      ASSERT_TRUE(window->frame());
      still = window->framesSkipped() > skipped ? still + 1 : 0;
    }
    ASSERT_EQ(still, 3) << "a still window keeps presenting";
  };
  const auto drawsNext = [&](const char* what) {
    const uint64_t drawn = window->framesDrawn();
    ASSERT_TRUE(window->frame());
    EXPECT_GT(window->framesDrawn(), drawn) << what;
  };
  settle();
  EXPECT_GE(window->framesDrawn(), 1u);

  box.transform().setLocalPosition({37, 21, 0});
  far.transform().setLocalScale({1.2f, 1.2f, 1});
  drawsNext("the box moved and the far one grew");
  const qv::Pixmap part = qv::ScreenCapture::capture();
  window->renderer().invalidate();
  drawsNext("the pixels were lost");
  EXPECT_TRUE(samePicture(part, qv::ScreenCapture::capture())) << "the changed parts redrawn alone give the whole frame";
  settle();
  EXPECT_TRUE(samePicture(part, qv::ScreenCapture::capture())) << "captures of skipped frames show the frame";

  for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_SHOWN}) {
    pushWindowEvent(event);
    drawsNext("a window event");
    settle();
  }
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F3;
  SDL_PushEvent(&key);
  drawsNext("the debug overlay shown");
  // Its numbers change twice a second: a frame in between is still skipped.
  settle();

  window.reset();
  qv::Application::reset();
  qv::Screen::reset();
}

}  // namespace
