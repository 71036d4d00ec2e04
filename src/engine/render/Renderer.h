#pragma once
// Draws a world's UI the same way in a window and headless:
//   the game's frame: canvases bottom to top (ui::Canvas::graphicsInDrawOrder): images with
//   sprite, colour and fill; texts; then particle systems; then the frame's immediate-mode GUI;
//   above it, the platform overlay layers (toasts, banners and MRecs, full-screen ads, consent
//   form, review prompt), which lie above every canvas.
// The game's frame is drawn into a texture of its own and copied to the output before the
// overlays are drawn there, as a phone's SDKs draw their views above the game's picture: the
// displayed frame (`capture()`, what the player sees) has the overlays, the game's frame
// (`captureGame()`, what reading the screen gives the game) never has them.
// A frame is first recorded (render/DrawList.h: every primitive as values), then compared with
// the last one: the game's frame is rasterized only when its list differs (on a GPU renderer only
// within the pixels that can differ, DrawList::damageFrom), and `outputChanged()`
// tells a window whether the output would differ from what it last showed, so a still screen
// costs the recording and no drawing.
// A Renderer draws through an SDL renderer it is given (the window's), or owns an offscreen
// software surface of a given size (headless).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/resource/Pixmap.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace qv {
class World;
namespace ui {
class Graphic;
class Text;
}  // namespace ui
}

namespace qv::render {

// Where a text is drawn: its box on the screen (corners top-left, top-right, bottom-right,
// bottom-left), the box's size in pixels before that mapping, and the laid-out lines inside it.
struct TextPlacement {
  Vec2 corners[4];
  Vec2 box;
  float pixelSize = 0;
  Painter::TextLayout layout;
  // The screen's axis-aligned bounds of the laid-out lines.
  ui::Rect linesOnScreen() const;
};

// Something drawn above every canvas in screen pixels: toasts, ads, forms, prompts.
class OverlayLayer {
 public:
  virtual ~OverlayLayer() = default;
  virtual void drawOverlay(Painter& painter, Vec2 screenSize) = 0;
};

class Renderer {
 public:
  // Headless: a software renderer into a surface of `width` x `height` pixels.
  static std::unique_ptr<Renderer> offscreen(int width, int height);
  // Over an existing SDL renderer (the window's); `sdl` stays owned by the caller.
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws one frame of `world` on a screen of `screenSize` pixels (also the capture size) onto
  // the current render target and viewport: drawScene, drawTop, composite.
  void draw(const World& world, Vec2 screenSize);
  // The three steps, which a window spreads over its frame phases (the GUI commands of a frame
  // exist only after its Render phase):
  //   drawScene  records the canvases and particles of the game's frame;
  //   drawTop    records the frame's immediate-mode GUI commands (into the game's frame) and the
  //              overlay layers; then rasterizes the game's frame into its texture if its list
  //              differs from the one the texture holds (captures of the game read it from here on);
  //   composite  the game's frame onto the current render target and viewport, the overlay
  //              layers above it.
  void drawScene(const World& world, Vec2 screenSize);
  void drawTop(const World& world);
  void composite();
  // After drawTop: whether a composite would put something else on the output than the last one
  // did (the game's frame or an overlay layer changed, or nothing was composited yet).
  bool outputChanged() const;
  // Forgets what was drawn (the output's or the texture's pixels were lost): the next frame is
  // rasterized and counts as changed.
  void invalidate();
  // Frames recorded (drawTop) and composited since the renderer was made.
  uint64_t framesRecorded() const { return framesRecorded_; }
  uint64_t framesComposited() const { return framesComposited_; }
  // The last displayed frame as RGBA of the screen size, overlays included: what the player
  // sees. Reads the current render target (the output the frame was drawn to).
  Pixmap capture();
  // The game's own frame of the last draw as RGBA of the screen size: canvases, particles and
  // the immediate-mode GUI, without any overlay layer. Screen captures of the game read this.
  Pixmap captureGame();
  Vec2 screenSize() const { return screenSize_; }
  Painter& painter() { return *painter_; }
  Color background = Color::rgb(0x20242c);
  // Set: every text of the canvases is drawn in this colour instead of its own (alpha 0: not at
  // all). The screen checks draw a frame without texts and one with texts of a marker colour.
  std::optional<Color> textOverride;

  // Where `text` lands on a screen of `screen` pixels; nothing when it draws nothing (empty, no
  // place on screen, no font).
  static std::optional<TextPlacement> placeText(Painter& painter, const ui::Text& text, Vec2 screen);
  // The screen rect the RectMasks above `graphic` leave visible (screen pixels, top-left origin);
  // nothing when no mask lies above it.
  static std::optional<ui::Rect> maskArea(const ui::Graphic& graphic, Vec2 screen);

  // Overlay layers, drawn in the order added, above everything and only on the displayed frame;
  // process-wide so that SDK stand-ins can add theirs without knowing the renderer.
  static void addOverlay(OverlayLayer* layer);
  static void removeOverlay(OverlayLayer* layer);

 private:
  Renderer(SDL_Surface* surface, SDL_Renderer* sdl);
  // The game's frame texture at the screen's size (made or remade, then not drawn yet); false when
  // the renderer cannot draw into a texture, and the game's frame goes straight to the output.
  bool gameFrameReady();
  // Draws sceneShown_ into the texture (whole, else within each of `parts`), then restores the
  // render target and viewport.
  void rasterizeGameFrame(bool whole, const std::vector<PixelRect>& parts);

  SDL_Surface* surface_ = nullptr;  // owned when offscreen
  SDL_Renderer* sdl_ = nullptr;
  bool ownsSdl_ = false;
  SDL_Texture* game_ = nullptr;     // the game's frame, at the screen's size
  int gameWidth_ = 0, gameHeight_ = 0;
  bool gameFailed_ = false;         // no texture could be made: said once, drawn without one
  bool gameDrawn_ = false;          // the texture (else the output's next composite) shows sceneShown_
  DrawList scene_, overlays_;       // being recorded
  DrawList sceneShown_, overlaysShown_;  // the last ones that differed from their predecessors
  uint64_t sceneVersion_ = 0, overlayVersion_ = 0;  // counts those changes
  uint64_t compositedScene_ = 0, compositedOverlays_ = 0;  // the versions the last composite drew
  uint64_t framesRecorded_ = 0, framesComposited_ = 0;
  bool outputLost_ = false;
  bool clipsExactly_ = false;       // changes may be drawn within their damage alone
  std::unique_ptr<Painter> painter_;
  Vec2 screenSize_{};
};

}  // namespace qv::render
