// Runs against a real display: under Xvfb in CI (tools/test.sh starts one when none is set).
// In the window, as on a phone, the SDKs' overlays (here a banner) are drawn above the game's
// picture for the player, and a screen capture reads the game's own frame without them, at the
// window's size and at a lowered resolution.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/device/ScreenCapture.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

constexpr qv::Rgba kCaptureRed{255, 0, 0, 255};
constexpr qv::Rgba kCaptureBanner{0x00, 0x89, 0x7b, 255};

struct CaptureBanner : qv::render::OverlayLayer {
  void drawOverlay(qv::render::Painter& painter, qv::Vec2 screen) override {
    painter.fillRect({0, screen.y - screen.y / 10}, {screen.x, screen.y / 10}, qv::Color::rgb(0x00897b));
  }
};

// Reads both frames where the game reads the screen: after the frame is drawn, before it is shown.
struct CaptureReader : qv::Script<CaptureReader> {
  qv::platform::SdlWindow* window = nullptr;
  qv::Pixmap shown, captured;
  void read() { startRoutine(readAtEndOfFrame()); }
  qv::Routine readAtEndOfFrame() {
    co_await qv::EndOfFrame{};
    shown = window->renderer().capture();  // the window's picture as drawn, at the frame's size
    captured = qv::ScreenCapture::capture();
  }
};

TEST(CaptureWindow, TheBannerIsOnTheWindowAndNotInACapture) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  qv::Application::reset();
  auto window = qv::platform::SdlWindow::open({.width = 540, .height = 960, .vsync = false});
  ASSERT_TRUE(window) << "a display is set but no window opened";
  qv::World world;
  world.makeCurrent();
  window->attach(world);
  qv::GameObject& canvas = world.create("Canvas");
  canvas.addComponent<qv::ui::Canvas>();
  qv::GameObject& page = world.create("Page", &canvas);
  page.transform().setSize({1080, 1920});
  page.addComponent<qv::ui::Image>().color = qv::Color::rgb(0xff0000);
  auto& reader = world.create("CaptureReader").addComponent<CaptureReader>();
  reader.window = window.get();
  CaptureBanner banner;

  // Read in the frame the banner first shows, a frame that is presented (a still one is not, and
  // then the output does not hold the window's picture).
  ASSERT_TRUE(window->frame());
  reader.read();
  qv::render::Renderer::addOverlay(&banner);
  ASSERT_TRUE(window->frame());
  ASSERT_EQ(reader.captured.width(), 540);
  ASSERT_EQ(reader.shown.height(), 960);
  EXPECT_EQ(reader.shown.at(270, 940), kCaptureBanner) << "the player sees the banner";
  EXPECT_EQ(reader.captured.at(270, 940), kCaptureRed) << "the capture holds the game's own picture there";
  EXPECT_EQ(reader.captured.at(270, 480), kCaptureRed);

  // At a lowered resolution the frame is a texture scaled into the window: the same holds.
  qv::Screen::setResolution(270, 480, true);
  ASSERT_TRUE(window->frame());
  const qv::Pixmap low = qv::ScreenCapture::capture();
  ASSERT_EQ(low.width(), 270);
  EXPECT_EQ(low.at(135, 470), kCaptureRed);

  qv::render::Renderer::removeOverlay(&banner);
  window.reset();
  qv::Application::reset();
  qv::Screen::reset();
}

}  // namespace
