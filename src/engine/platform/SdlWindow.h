#pragma once
// The desktop window: a portrait phone screen (540 x 960 by default, resizable, the 9:16 picture
// kept and letterboxed), drawn by the same Renderer as the headless frames, through the same SDL
// software renderer (into the window's own surface) unless SDL_RENDER_DRIVER names another one
// ("opengl": the accelerated renderer, with vertical sync when Options::vsync).
//
// The frame: the picture's size, until the game sets a resolution (Screen::setResolution, for
// example a low-memory device's halved one). From then on the world is drawn at that resolution
// into a texture that is scaled into the picture, and pointer positions are mapped into its
// pixels, so drawing, captures and input agree at every resolution. Captures read the game's own
// frame (render/Renderer.h): the overlay layers (banners, ads, toasts, forms) are drawn above it
// on the window only, as a phone's SDKs draw their views above the game's picture.
//
// One frame, `frame(world)`:
//   pump events  mouse and touch -> Input pointer (in screen pixels of the picture),
//                Escape -> the back key, close -> Application::quit,
//                focus gained/lost -> Application::setFocus, minimise/restore -> setPaused;
//   tick         world.tick(measured real seconds), during which the Render phase draws the
//                world and the EndOfFrame phase presents it (so captures read the finished frame).
// `frame` returns false once quit was requested. Frames are capped at the display's refresh rate
// (60 where it is unknown), idling in between, so a loop without vertical sync does not spin.
// F3 toggles a debug overlay in the picture's top-left corner: frames a second and frame times
// (drawn on the window only, not in captures).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/Renderer.h"
#include "engine/resource/Pixmap.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace qv::platform {

class SdlWindow : public System {
 public:
  struct Options {
    int width = 540;
    int height = 960;
    std::string title = "Princess Dress Up";
    bool vsync = true;
  };
  // Opens the window; nullptr (and one log line) when no display is available (an invisible
  // fallback driver counts as none unless SDL_VIDEODRIVER names it).
  static std::unique_ptr<SdlWindow> open(const Options& options);
  ~SdlWindow() override;

  // Hooks this window into `world`'s Render and EndOfFrame phases and the screen capture.
  void attach(World& world);
  void detach();
  bool frame();
  render::Renderer& renderer() { return *renderer_; }
  // The frame's size in pixels: the resolution set, else the picture's (the letterboxed 9:16 area).
  Vec2 screenSize() const;
  // The game's finished frame at the frame's size, without the overlay layers (the screen capture's source).
  Pixmap capture();
  SDL_Window* sdl() const { return window_; }
  const FramePacer& pacer() const { return pacer_; }
  bool debugOverlay() const { return overlay_; }
  // Runs `hook` once, right after the next frame is presented (set before the first frame: when
  // the first picture is on screen). A later call replaces a hook that has not run yet.
  void afterNextPresent(std::function<void()> hook) { afterPresent_ = std::move(hook); }

  void onPhase(FramePhase phase) override;

 private:
  struct View {
    int x = 0, y = 0, w = 0, h = 0;
  };
  SdlWindow(SDL_Window* window, SDL_Renderer* sdlRenderer, double refreshHz);
  void layout();
  void pumpEvents();
  Vec2 toScreen(float windowX, float windowY) const;
  void setResolution(int width, int height);

  SDL_Window* window_;
  SDL_Renderer* sdlRenderer_;
  std::unique_ptr<render::Renderer> renderer_;
  World* world_ = nullptr;
  View view_;
  void drawOverlay();

  FramePacer pacer_;
  bool overlay_ = false;
  SDL_Texture* frame_ = nullptr;  // the frame at the resolution set; nullptr: drawn straight into the view
  int frameWidth_ = 0, frameHeight_ = 0;
  uint64_t lastCounter_ = 0;
  std::function<void()> afterPresent_;
};

}  // namespace qv::platform
