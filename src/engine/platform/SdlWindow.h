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
//   wait         until the frame is due, handling events as they come (SDL_WaitEventTimeout);
//   pump events  mouse and touch -> Input pointer (in screen pixels of the picture),
//                Escape -> the back key, close -> Application::quit,
//                focus gained/lost -> Application::setFocus, minimise/restore -> setPaused;
//   tick         world.tick(measured real seconds), during which the Render and Gui phases
//                record the frame, bring the game's frame up to date (so captures read the
//                finished frame) and compose the window's picture, and the EndOfFrame phase
//                presents it.
// `frame` returns false once quit was requested. Frames are capped at the display's refresh rate
// (60 where it is unknown), idling in between, so a loop without vertical sync does not spin.
// Every frame ticks; a frame is presented only when its picture can differ from the one shown:
// the renderer's recorded frame changed (render/Renderer.h: outputChanged), a window event came
// (exposed, resized, shown...), the resolution changed, or the debug overlay's text changed.
// A still screen thus costs the tick and the recording, and no drawing. The output holds the
// window's picture (renderer().capture()) only in a frame that was presented; captures of the
// game's frame (capture()) are right in every frame.
// F3 toggles a debug overlay in the picture's top-left corner: frames a second, frame times, and
// the frames drawn and skipped (drawn on the window only, not in captures; its numbers change
// once per measurement, so that it does not make every frame a changed one).
#include <cstdint>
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
union SDL_Event;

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
  // Frames presented and frames whose presenting was skipped, since the window opened.
  uint64_t framesDrawn() const { return pacer_.framesDrawn(); }
  uint64_t framesSkipped() const { return pacer_.framesSkipped(); }

  void onPhase(FramePhase phase) override;

 private:
  struct View {
    int x = 0, y = 0, w = 0, h = 0;
  };
  SdlWindow(SDL_Window* window, SDL_Renderer* sdlRenderer, double refreshHz);
  void layout();
  void waitUntilDue();
  void pumpEvents();
  void handleEvent(const SDL_Event& e);
  static double seconds();
  void clearWindow();
  void compose();
  void present();
  std::string overlayText() const;
  Vec2 toScreen(float windowX, float windowY) const;
  void setResolution(int width, int height);

  SDL_Window* window_;
  SDL_Renderer* sdlRenderer_;
  std::unique_ptr<render::Renderer> renderer_;
  World* world_ = nullptr;
  View view_;
  bool letterboxed_ = false;  // the view leaves bars of the window uncovered
  void drawOverlay(const std::string& text);

  FramePacer pacer_;
  bool overlay_ = false;
  SDL_Texture* frame_ = nullptr;  // the frame at the resolution set; nullptr: drawn straight into the view
  int frameWidth_ = 0, frameHeight_ = 0;
  uint64_t lastCounter_ = 0;
  std::function<void()> afterPresent_;
  bool redraw_ = true;         // the window's pixels must be drawn again, changed or not
  bool composed_ = false;      // this frame's picture is drawn on the output, to be presented
  bool presented_ = false;     // this frame was presented
  std::string overlayPending_; // the debug overlay's text for this frame ("" when hidden)
  std::string overlayShown_;   // and the one last presented
};

}  // namespace qv::platform
