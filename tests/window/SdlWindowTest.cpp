// Runs against a real display: under Xvfb in CI (tools/test.sh starts one when none is set).
#include "engine/platform/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/device/Application.h"
#include "engine/device/ScreenCapture.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace {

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
  ASSERT_TRUE(window->frame());
  pushMouse(SDL_MOUSEBUTTONUP, 270, 480);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(window->frame());
  EXPECT_EQ(clicks, 1);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window->frame());
  EXPECT_TRUE(qv::Application::quitRequested());
  window.reset();
  qv::Application::reset();
}

}  // namespace
