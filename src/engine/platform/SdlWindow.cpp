#include "engine/platform/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/device/ScreenCapture.h"
#include "engine/device/Screen.h"
#include "engine/render/Painter.h"

namespace qv::platform {
namespace {

constexpr float kAspect = 9.f / 16.f;

// Letters and digits are mapped by offset, so KeyCode must keep A to Z and Alpha0 to Alpha9
// consecutive: SDLK_c becomes A + 2. Other keys without a case give None, which pumpEvents()
// drops.
KeyCode keyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::warning(LogTag::Window, std::string("no display: ") + SDL_GetError());
    return nullptr;
  }
  // Without a display SDL falls back to drivers that draw where nobody can see (offscreen, dummy):
  // that is no display, unless asked for by name through SDL_VIDEODRIVER.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    Log::warning(LogTag::Window, "no display: only the invisible \"" + driver + "\" video driver is available");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a touch also arrives as the mouse: one pointer path
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::warning(LogTag::Window, std::string("cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // SDL's software renderer, drawing into the window's own surface (shared memory on X11) with no
  // OpenGL context behind it: the renderer of the headless frames, so both draw the same pixels.
  // Loading a GL driver costs a tenth of a second and some 90 MB before the first frame, and a
  // software GL draws this game's frames no faster. SDL_RENDER_DRIVER may name another renderer.
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software = !named || !*named || SDL_strcasecmp(named, "software") == 0;
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Uint32 flags = software ? SDL_RENDERER_SOFTWARE
                                : SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, flags);
  if (!sdl && !software) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    Log::warning(LogTag::Window, std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  const double hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, sdl, hz));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* sdlRenderer, double refreshHz)
    : window_(window),
      sdlRenderer_(sdlRenderer),
      renderer_(std::make_unique<render::Renderer>(sdlRenderer)),
      pacer_(refreshHz) {
  Application::setHeadless(false);
  layout();
}

// The order matters. detach() first removes the world's and the global handlers' pointers to this
// window. The texture and renderer_ depend on the SDL renderer, so they go before it; renderer_ is
// reset by hand because members are otherwise destroyed only after this body has run.
SdlWindow::~SdlWindow() {
  detach();
  if (frame_) SDL_DestroyTexture(frame_);
  renderer_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// A window serves one world at a time, so the previous one is let go first. world_ is set before
// layout() so that the new world's Input receives the screen size. Both handlers capture this and
// stay valid only until detach().
void SdlWindow::attach(World& world) {
  detach();
  world_ = &world;
  world.addSystem(this);
  layout();
  ScreenCapture::setSource([this] { return capture(); });
  Screen::setResolutionHandler([this](int width, int height, bool) { setResolution(width, height); });
}

void SdlWindow::detach() {
  if (!world_) return;
  world_->removeSystem(this);
  world_ = nullptr;
  ScreenCapture::setSource(nullptr);
  Screen::setResolutionHandler(nullptr);
}

Vec2 SdlWindow::screenSize() const {
  if (frame_) return {static_cast<float>(frameWidth_), static_cast<float>(frameHeight_)};
  return {static_cast<float>(view_.w), static_cast<float>(view_.h)};
}

void SdlWindow::setResolution(int width, int height) {
  SDL_Texture* frame =
      SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!frame) {
    Log::warning(LogTag::Window, "cannot draw at " + std::to_string(width) + "x" + std::to_string(height) + ": " +
                                     SDL_GetError() + "; drawing at the window's size");
  } else {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = frame;
    frameWidth_ = width;
    frameHeight_ = height;
  }
  layout();
  redraw_ = true;
}

Pixmap SdlWindow::capture() {
  // The game's frame, without the SDKs' overlays (a phone draws those above the game's picture).
  if (!frame_) return renderer_->captureGame();
  SDL_Texture* before = SDL_GetRenderTarget(sdlRenderer_);
  SDL_SetRenderTarget(sdlRenderer_, frame_);
  Pixmap out = renderer_->captureGame();
  SDL_SetRenderTarget(sdlRenderer_, before);
  return out;
}

void SdlWindow::layout() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  int vw = w, vh = static_cast<int>(w / kAspect);
  if (vh > h) {
    vh = h;
    vw = static_cast<int>(h * kAspect);
  }
  view_ = {(w - vw) / 2, (h - vh) / 2, std::max(1, vw), std::max(1, vh)};
  letterboxed_ = view_.x != 0 || view_.y != 0 || view_.w != w || view_.h != h;
  redraw_ = true;
  const Vec2 size = screenSize();
  Screen::setSize(static_cast<int>(size.x), static_cast<int>(size.y));
  if (world_) {
    World* previous = World::currentOrNull();
    world_->makeCurrent();
    Input::feedScreenSize(screenSize());
    if (previous) previous->makeCurrent();
  }
}

// For a 500-wide window with 1000 output pixels and a view 450 wide at x = 275, windowX 250
// becomes pixel 500, then 225 in the picture, or 135 if the frame is 270 wide. Points on the black
// bars are not clamped and fall outside the frame.
Vec2 SdlWindow::toScreen(float windowX, float windowY) const {
  // Window coordinates may differ from output pixels on high-density displays.
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
  const float px = windowX * ow / std::max(1, ww), py = windowY * oh / std::max(1, wh);
  // From the picture's pixels to the frame's (the same unless a resolution was set).
  const Vec2 frame = screenSize();
  return {(px - view_.x) * frame.x / view_.w, (py - view_.y) * frame.y / view_.h};
}

void SdlWindow::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e);
}

void SdlWindow::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Application::quit();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) Input::feedPointerDown(toScreen(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) Input::feedPointerUp(toScreen(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      Input::feedPointerMove(toScreen(e.motion.x, e.motion.y));
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F3) {
        if (!e.key.repeat) {
          overlay_ = !overlay_;
          redraw_ = true;
        }
      } else if (!e.key.repeat) {
        if (KeyCode k = keyOf(e.key.keysym.sym); k != KeyCode::None) Input::feedKeyDown(k);
      }
      break;
    case SDL_KEYUP:
      if (KeyCode k = keyOf(e.key.keysym.sym); k != KeyCode::None) Input::feedKeyUp(k);
      break;
    case SDL_WINDOWEVENT:
      // Shown, exposed, moved, resized, restored...: the window's pixels may be gone or stale.
      redraw_ = true;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::setFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::setFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: Application::setPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED: Application::setPaused(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: layout(); break;
        case SDL_WINDOWEVENT_CLOSE: Application::quit(); break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      renderer_->invalidate();
      redraw_ = true;
      break;
    default:
      break;
  }
}

void SdlWindow::waitUntilDue() {
  for (;;) {
    // Whole milliseconds, rounded down; the pacer's schedule absorbs the rest.
    const int ms = static_cast<int>(pacer_.idleTime(seconds()) * 1000);
    if (ms <= 0) return;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, ms)) handleEvent(e);
  }
}

double SdlWindow::seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlWindow::frame() {
  waitUntilDue();
  pacer_.frameStarted(seconds());
  pumpEvents();
  if (Application::quitRequested() || !world_) return false;
  const uint64_t now = SDL_GetPerformanceCounter();
  const float dt = lastCounter_ ? static_cast<float>(now - lastCounter_) / SDL_GetPerformanceFrequency() : 1 / 60.f;
  lastCounter_ = now;
  presented_ = false;
  world_->tick(dt);
  pacer_.frameFinished(seconds(), presented_);
  return !Application::quitRequested();
}

std::string SdlWindow::overlayText() const {
  char line[128];
  if (pacer_.framesPerSecond() > 0) {
    std::snprintf(line, sizeof line, "%.0f fps  %.1f ms  (busy %.1f ms)\ndrawn %llu  skipped %llu",
                  pacer_.framesPerSecond(), pacer_.frameMilliseconds(), pacer_.busyMilliseconds(),
                  static_cast<unsigned long long>(pacer_.measuredDrawn()),
                  static_cast<unsigned long long>(pacer_.measuredSkipped()));
  } else {
    std::snprintf(line, sizeof line, "measuring...");
  }
  return line;
}

void SdlWindow::drawOverlay(const std::string& text) {
  const SDL_Rect view{view_.x, view_.y, view_.w, view_.h};
  SDL_RenderSetViewport(sdlRenderer_, &view);
  render::Painter& painter = renderer_->painter();
  const size_t newline = text.find('\n');
  const std::string first = text.substr(0, newline);
  const std::string second = newline == std::string::npos ? std::string() : text.substr(newline + 1);
  painter.fillRect({8, 8}, {290, second.empty() ? 34.f : 56.f}, Color{0, 0, 0, 0.6f});
  painter.text(first, 16, false, Color{1, 1, 1, 1}, {16, 8}, {274, 34}, render::HAlign::Left, render::VAlign::Middle,
               false);
  if (!second.empty()) {
    painter.text(second, 16, false, Color{1, 1, 1, 1}, {16, 34}, {274, 22}, render::HAlign::Left,
                 render::VAlign::Top, false);
  }
}

void SdlWindow::onPhase(FramePhase phase) {
  if (phase == FramePhase::Render) {
    renderer_->drawScene(*world_, screenSize());
  } else if (phase == FramePhase::Gui) {
    renderer_->drawTop(*world_);
    // Drawn only when the picture can differ from the one shown: the game's frame or an overlay
    // layer changed, the window asked for its pixels, or the debug overlay's text changed. It is
    // composed here, so that the end of the frame's routines find the output drawn.
    overlayPending_ = overlay_ ? overlayText() : std::string();
    composed_ = redraw_ || renderer_->outputChanged() || overlayPending_ != overlayShown_;
    if (composed_) compose();
  } else if (phase == FramePhase::EndOfFrame) {
    if (composed_) present();
  }
}

void SdlWindow::clearWindow() {
  SDL_RenderSetViewport(sdlRenderer_, nullptr);
  SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
  SDL_RenderClear(sdlRenderer_);
}

void SdlWindow::compose() {
  if (frame_) {
    // The frame at its resolution; scaled into the picture when presented.
    SDL_SetRenderTarget(sdlRenderer_, frame_);
    SDL_RenderSetViewport(sdlRenderer_, nullptr);
  } else {
    SDL_SetRenderTarget(sdlRenderer_, nullptr);
    if (letterboxed_) clearWindow();  // else the frame covers every pixel
    const SDL_Rect view{view_.x, view_.y, view_.w, view_.h};
    SDL_RenderSetViewport(sdlRenderer_, &view);
  }
  renderer_->composite();
}

void SdlWindow::present() {
  if (frame_) {
    const SDL_Rect view{view_.x, view_.y, view_.w, view_.h};
    SDL_SetRenderTarget(sdlRenderer_, nullptr);
    clearWindow();
    SDL_RenderCopy(sdlRenderer_, frame_, nullptr, &view);
  }
  if (overlay_) drawOverlay(overlayPending_);
  SDL_RenderPresent(sdlRenderer_);
  if (afterPresent_) std::exchange(afterPresent_, nullptr)();
  overlayShown_ = overlayPending_;
  redraw_ = false;
  composed_ = false;
  presented_ = true;
}

}  // namespace qv::platform
