// The hidden log switch with a real pointer: mouse clicks in the window's lower-right corner go
// through SDL's event queue, the window's input feed and the invisible GUI hot spot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/GameLaunch.h"
#include "engine/device/Application.h"
#include "engine/harness/Harness.h"
#include "engine/platform/SdlWindow.h"
#include "sdk/android/PlatformOverlay.h"
#include "support/TempDir.h"

namespace {

void click(int x, int y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
}

TEST(HiddenLogSwitchWindow, FiveClicksInTheLowerRightCornerTurnLogsOn) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  qv::test::TempDir dir("log-switch-window");
  qv::Harness harness({.dataDir = dir.path().string(), .onLaunch = [](qv::Harness& h) {
                         qv::launchGame(h.scenes());
                         h.scenes().loadSceneImmediate(0);
                       }});
  auto window = qv::platform::SdlWindow::open({.width = 540, .height = 960, .vsync = false});
  ASSERT_TRUE(window);
  window->attach(harness.world());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(window->frame());
  EXPECT_FALSE(harness.store().hasKey("UseLogs"));
  // Reference point (480, -880) of the 1080 x 1920 canvas on the 540 x 960 window.
  for (int i = 0; i < 5; ++i) {
    click(510, 920);
    ASSERT_TRUE(window->frame());
    ASSERT_TRUE(window->frame());
  }
  EXPECT_EQ(harness.store().getInt("UseLogs"), 1);
  EXPECT_TRUE(qv::android::PlatformOverlay::wasShown("Logs Enabled"));
  window->detach();
  window.reset();
  harness.quit();
  qv::Application::reset();
}

}  // namespace
