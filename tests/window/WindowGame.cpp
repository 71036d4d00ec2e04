#include "window/WindowGame.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "content/GameLaunch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/device/Application.h"
#include "engine/device/Reachability.h"
#include "engine/device/SystemInfo.h"
#include "engine/resource/PngCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvent.h"
#include "sdk/adsim/FullScreenAdScreen.h"
#include "sdk/ump/ConsentFormOverlay.h"
#include "window/XWindowPixels.h"

extern char** environ;

#ifndef QV_ARTEFACTS_DIR
#define QV_ARTEFACTS_DIR "artefacts"
#endif

namespace qv::test {
namespace {

constexpr double kPointerSeconds = 30;  // real time for SDL to report what xdotool sent

double realNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The picture inside the window, as SdlWindow lays it out: the 9:16 area, centred.
struct WindowView {
  float x = 0, y = 0, w = 1, h = 1;
};

WindowView viewOf(SDL_Window* window) {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  float vw = static_cast<float>(ww), vh = ww * 16.f / 9.f;
  if (vh > wh) {
    vh = static_cast<float>(wh);
    vw = wh * 9.f / 16.f;
  }
  return {(ww - vw) / 2, (wh - vh) / 2, vw, vh};
}

}  // namespace

WindowGame::WindowGame(const std::string& name) {
  if (!std::getenv("DISPLAY")) {
    unavailable_ = "no X display (tools/test.sh runs the suite under Xvfb)";
    return;
  }
  Application::reset();
  // A device that is online with enough memory for the full resolution, as the scenarios set it;
  // the harness restores both when it ends.
  Reachability::setOverride(NetworkReachability::ViaLocalAreaNetwork);
  SystemInfo::overrideSystemMemorySize(4096);
  dir_ = std::make_unique<TempDir>("window-" + name);
  harness_ = std::make_unique<Harness>(HarnessDef{.dataDir = dir_->path().string(), .onLaunch = [](Harness& h) {
                                                    launchGame(h.scenes());
                                                    h.scenes().loadSceneImmediate(0);
                                                  }});
  window_ = platform::SdlWindow::open({.width = 540, .height = 960, .title = "Princess window test " + name, .vsync = false});
  if (!window_) {
    problem_ = "a display is set but no window opened";
    return;
  }
  xWindow_ = xWindowOf(window_->sdl());
  if (!xWindow_) {
    problem_ = std::string("the window is not an X window (video driver \"") + SDL_GetCurrentVideoDriver() + "\")";
    return;
  }
  window_->attach(harness_->world());
  for (int i = 0; i < 3; ++i) window_->frame();
  // The pointer reaches only what is on the screen.
  SDL_Rect bounds{}, at{};
  SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_->sdl())), &bounds);
  SDL_GetWindowPosition(window_->sdl(), &at.x, &at.y);
  SDL_GetWindowSize(window_->sdl(), &at.w, &at.h);
  if (at.x < bounds.x || at.y < bounds.y || at.x + at.w > bounds.x + bounds.w || at.y + at.h > bounds.y + bounds.h) {
    problem_ = "the window (" + std::to_string(at.w) + "x" + std::to_string(at.h) + " at " + std::to_string(at.x) + "," +
               std::to_string(at.y) + ") does not fit on the display (" + std::to_string(bounds.w) + "x" +
               std::to_string(bounds.h) + "); tools/test.sh starts Xvfb at 1280x1024";
  }
}

::testing::AssertionResult WindowGame::ready() const {
  if (problem_.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problem_;
}

WindowGame::~WindowGame() {
  if (window_) window_->detach();
  window_.reset();
  if (harness_) harness_->quit();
  harness_.reset();
  Application::reset();
}

std::string WindowGame::scene() const { return harness_->scenes().activeScene().name; }

// ---- time ---------------------------------------------------------------------------------------

::testing::AssertionResult WindowGame::frames(int count) {
  for (int i = 0; i < count; ++i) {
    if (!window_->frame()) return ::testing::AssertionFailure() << "the window asked to quit";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult WindowGame::framesUntil(const std::function<bool()>& done, double realSeconds,
                                                   const std::string& what) {
  const double until = realNow() + realSeconds;
  while (!done()) {
    if (realNow() > until) return ::testing::AssertionFailure() << what << ": not within " << realSeconds << " s of window frames";
    if (!window_->frame()) return ::testing::AssertionFailure() << what << ": the window asked to quit";
  }
  return ::testing::AssertionSuccess();
}

// The stepped frames are not drawn (drawing is what a frame costs most), except the last, so the
// window shows where the game got to.
::testing::AssertionResult WindowGame::stepUntil(const std::function<bool()>& done, double gameSeconds,
                                                 const std::string& what) {
  window_->detach();
  const bool held = harness_->stepUntil(done, gameSeconds);
  window_->attach(harness_->world());
  harness_->stepFrames(1);
  if (held) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << ": not within " << gameSeconds << " s of game time (scene \""
                                       << scene() << "\")";
}

void WindowGame::stepSeconds(double gameSeconds) {
  const int frames = static_cast<int>(std::ceil(gameSeconds / harness_->dt() - 1e-4));
  if (frames <= 0) return;
  window_->detach();
  harness_->stepFrames(frames - 1);
  window_->attach(harness_->world());
  harness_->stepFrames(1);
}

// ---- where things are ---------------------------------------------------------------------------

Vec2 WindowGame::toWindow(Vec2 screenPx) const {
  const WindowView v = viewOf(window_->sdl());
  const Vec2 frame = window_->screenSize();
  return {v.x + screenPx.x * v.w / frame.x, v.y + screenPx.y * v.h / frame.y};
}

std::optional<Vec2> WindowGame::windowPointOf(std::string_view path) const {
  const GameObject* object = harness_->find(path);
  if (!object) return std::nullopt;
  const auto at = harness_->screenPointOf(*object);
  if (!at) return std::nullopt;
  return toWindow(*at);
}

GameObject* WindowGame::gameObjectAt(Vec2 windowPx) const {
  const WindowView v = viewOf(window_->sdl());
  const Vec2 frame = window_->screenSize();
  return harness_->events().raycast({(windowPx.x - v.x) * frame.x / v.w, (windowPx.y - v.y) * frame.y / v.h});
}

Vec2 WindowGame::adCloseButton() const {
  const Vec2 frame = window_->screenSize();
  float x = 0, y = 0, size = 0;
  sdk::FullScreenAdScreen::closeButtonRect(frame.x, frame.y, x, y, size);
  return toWindow({x + size / 2, y + size / 2});
}

std::optional<Vec2> WindowGame::consentButton(const std::string& answer) const {
  const Vec2 frame = window_->screenSize();
  float left = frame.x, top = frame.y, right = -1, bottom = -1;
  for (float y = 0; y < frame.y; y += 2) {
    for (float x = 0; x < frame.x; x += 2) {
      if (ump::ConsentFormOverlay::answerAt({x, y}, frame) != answer) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return toWindow({(left + right) / 2, (top + bottom) / 2});
}

// ---- the X pointer ------------------------------------------------------------------------------

::testing::AssertionResult WindowGame::xdotool(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = "xdotool";
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (const int error = posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ); error != 0) {
    return ::testing::AssertionFailure() << "cannot run xdotool (" << std::strerror(error)
                                         << "); tools/setup.sh installs it";
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string line = "xdotool";
    for (const std::string& a : args) line += " " + a;
    return ::testing::AssertionFailure() << "\"" << line << "\" failed (status " << status << ")";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult WindowGame::waitForPointer(const std::function<bool(int, int, uint32_t)>& done,
                                                      const std::string& what) {
  return framesUntil(
      [&] {
        int x = 0, y = 0;
        const uint32_t buttons = SDL_GetMouseState(&x, &y);
        return SDL_GetMouseFocus() == window_->sdl() && done(x, y, buttons);
      },
      kPointerSeconds, what);
}

::testing::AssertionResult WindowGame::moveTo(Vec2 windowPx) {
  const int x = static_cast<int>(std::lround(windowPx.x)), y = static_cast<int>(std::lround(windowPx.y));
  if (auto r = xdotool({"mousemove", "--window", std::to_string(xWindow_), std::to_string(x), std::to_string(y)}); !r) return r;
  return waitForPointer([&](int px, int py, uint32_t) { return std::abs(px - x) <= 1 && std::abs(py - y) <= 1; },
                        "the pointer at " + std::to_string(x) + "," + std::to_string(y));
}

::testing::AssertionResult WindowGame::press() {
  if (auto r = xdotool({"mousedown", "1"}); !r) return r;
  return waitForPointer([](int, int, uint32_t buttons) { return (buttons & SDL_BUTTON_LMASK) != 0; }, "the button down");
}

::testing::AssertionResult WindowGame::release() {
  if (auto r = xdotool({"mouseup", "1"}); !r) return r;
  return waitForPointer([](int, int, uint32_t buttons) { return (buttons & SDL_BUTTON_LMASK) == 0; }, "the button up");
}

::testing::AssertionResult WindowGame::click(Vec2 windowPx, int framesAfter) {
  if (auto r = moveTo(windowPx); !r) return r;
  if (auto r = press(); !r) return r;
  if (auto r = frames(1); !r) return r;
  if (auto r = release(); !r) return r;
  return frames(framesAfter);
}

::testing::AssertionResult WindowGame::clickObject(std::string_view path, int framesAfter) {
  const GameObject* target = harness_->find(path);
  if (!target) return ::testing::AssertionFailure() << "no active object \"" << path << "\" in " << scene();
  const auto at = windowPointOf(path);
  if (!at) return ::testing::AssertionFailure() << "\"" << path << "\" has no place on screen";
  const GameObject* top = gameObjectAt(*at);
  if (!top || (top != target && !top->transform().isChildOf(target->transform()))) {
    return ::testing::AssertionFailure() << "\"" << path << "\" is covered at its centre by "
                                         << (top ? Harness::pathOf(*top) : std::string("nothing that takes presses"));
  }
  return click(*at, framesAfter);
}

// ---- a finger -----------------------------------------------------------------------------------

::testing::AssertionResult WindowGame::touch(Vec2 windowPx, int framesAfter) {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_->sdl(), &ww, &wh);
  const Uint32 windowId = SDL_GetWindowID(window_->sdl());
  const auto mouse = [&](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = windowId;
      e.motion.which = SDL_TOUCH_MOUSEID;
      e.motion.x = static_cast<Sint32>(windowPx.x);
      e.motion.y = static_cast<Sint32>(windowPx.y);
    } else {
      e.button.windowID = windowId;
      e.button.which = SDL_TOUCH_MOUSEID;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = static_cast<Sint32>(windowPx.x);
      e.button.y = static_cast<Sint32>(windowPx.y);
    }
    SDL_PushEvent(&e);
  };
  const auto finger = [&](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 0;
    e.tfinger.x = windowPx.x / ww;
    e.tfinger.y = windowPx.y / wh;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.f : 1.f;
    e.tfinger.windowID = windowId;
    SDL_PushEvent(&e);
  };
  // SDL_SendTouch's order: the synthetic mouse first, then the finger.
  mouse(SDL_MOUSEMOTION);
  mouse(SDL_MOUSEBUTTONDOWN);
  finger(SDL_FINGERDOWN);
  if (auto r = frames(2); !r) return r;
  mouse(SDL_MOUSEBUTTONUP);
  finger(SDL_FINGERUP);
  return frames(framesAfter);
}

// ---- the screen ---------------------------------------------------------------------------------

Pixmap WindowGame::screen() { return readXWindow(xWindow_); }

std::string WindowGame::artefacts(const std::string& folder) { return (std::filesystem::path(QV_ARTEFACTS_DIR) / folder).string(); }

std::string WindowGame::save(const Pixmap& image, const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path dir = artefacts(folder);
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path file = dir / (name + ".png");
  const auto bytes = PngCodec::encode(image);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return file.string();
}

// ---- button watch -------------------------------------------------------------------------------

struct ButtonWatch::Counts {
  std::map<std::string, int> byPath;
};

ButtonWatch::ButtonWatch(World& world) : counts_(std::make_shared<Counts>()) {
  for (GameObject* root : world.allRoots()) {
    for (ui::Button* button : root->getComponentsInChildren<ui::Button>(true)) {
      button->onClick.addListener([counts = counts_, path = Harness::pathOf(button->gameObject())] { ++counts->byPath[path]; });
    }
  }
}

std::string ButtonWatch::clicked() const {
  std::string out;
  for (const auto& [path, count] : counts_->byPath) {
    if (!out.empty()) out += ", ";
    out += path + " x" + std::to_string(count);
  }
  return out;
}

int ButtonWatch::clicks(std::string_view path) const {
  int total = 0;
  for (const auto& [p, count] : counts_->byPath) {
    if (p == path || (p.size() > path.size() && p.ends_with(path) && p[p.size() - path.size() - 1] == '/')) total += count;
  }
  return total;
}

namespace {

struct PressProbe : Script<PressProbe>, ui::PointerDownHandler, ui::PointerUpHandler, ui::PointerClickHandler {
  std::shared_ptr<PressCounts> counts;
  void onPointerDown(ui::PointerEvent&) override { ++counts->downs; }
  void onPointerUp(ui::PointerEvent&) override { ++counts->ups; }
  void onPointerClick(ui::PointerEvent&) override { ++counts->clicks; }
};

}  // namespace

std::shared_ptr<const PressCounts> addPressProbe(World& world, const std::string& name) {
  GameObject& canvas = scenes::canvas(world, name, 32000);
  GameObject& probe = scenes::box(world, canvas, {.name = "Probe", .size = {1080, 1920}, .color = Color{1, 1, 1, 0.02f}}).gameObject();
  auto counts = std::make_shared<PressCounts>();
  probe.addComponent<PressProbe>().counts = counts;
  return counts;
}

double changedFraction(const Pixmap& a, const Pixmap& b, int tolerance) {
  if (a.width() != b.width() || a.height() != b.height() || a.empty()) return 1;
  size_t changed = 0;
  const size_t count = static_cast<size_t>(a.width()) * a.height();
  for (size_t i = 0; i < count; ++i) {
    const Rgba p = a.data()[i], q = b.data()[i];
    if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance) ++changed;
  }
  return static_cast<double>(changed) / static_cast<double>(count);
}

}  // namespace qv::test
