#pragma once
// Drawing primitives over one SDL renderer, in screen pixels (origin top-left, y down): textured
// polygons from images, filled rectangles, and text through SDL_ttf. Owns the texture and text
// caches of its renderer; entries unused for a few seconds of frames are dropped.
//
// Every back end (window, offscreen surface) draws through a Painter, so both give the same
// picture. While a DrawList is being recorded (`record`), the primitives go into it instead of
// onto the target, to be drawn later by `replay`; text layout and the caches work as when drawing,
// so what a recorded frame would show is known without rasterizing it. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/resource/Pixmap.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace qv::render {

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }

  // From now on the primitives below go into `list` (nullptr: they draw at once again).
  void record(DrawList* list) { recording_ = list; }
  bool recording() const { return recording_ != nullptr; }
  // Draws a recorded list onto the current target; with `within`, only the pixels inside that rect
  // (every command clipped to it, a clear filling it alone). Ends with no clip rect.
  void replay(const DrawList& list, const std::optional<PixelRect>& within = std::nullopt);

  void clear(Color color);
  // Clips what follows to `rect` (nothing: no clip).
  void clip(const std::optional<PixelRect>& rect);
  // A convex polygon (a fan around vertex 0) of `image` tinted by `tint`; without an image, of
  // the plain colour.
  void polygon(const std::shared_ptr<const Pixmap>& image, const std::vector<Vertex>& fan, Color tint);
  // A rectangle of `image` (or of the plain colour) given by three screen corners: where the
  // image's top-left, top-right and bottom-left land (a rotated, scaled or mirrored rect), and
  // the part of the image it shows (uv from the top-left, 0..1). Drawn as one textured rect, so
  // the picture is exact where a pair of triangles would show a seam on software renderers.
  void rect(const std::shared_ptr<const Pixmap>& image, Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft, Vec2 uvMin,
            Vec2 uvMax, Color tint);
  void fillRect(Vec2 topLeft, Vec2 size, Color color);
  // Text laid out in an axis-aligned box; wraps at the box width when `wrap`. `pixelSize` is the
  // font size in screen pixels. Returns the drawn text's size.
  Vec2 text(const std::string& text, float pixelSize, bool bold, Color color, Vec2 boxTopLeft, Vec2 boxSize,
            HAlign h, VAlign v, bool wrap);
  // Text drawn into a rotated/scaled box: `corners` are the box's top-left, top-right,
  // bottom-right, bottom-left on the screen; `boxPixels` its size in pixels before the mapping.
  // Wrapped lines are aligned inside the text as `h` says.
  void textInQuad(const std::string& text, float pixelSize, bool bold, Color color, const Vec2 corners[4],
                  Vec2 boxPixels, HAlign h, VAlign v, bool wrap);
  // Where textInQuad lays the text out inside a box of `boxPixels`: the top-left of the laid-out
  // lines in box pixels and their size (every line, the font's whole line height); nothing when
  // no font can draw it.
  struct TextLayout {
    Vec2 offset;
    Vec2 size;
  };
  std::optional<TextLayout> layoutText(const std::string& text, float pixelSize, bool bold, Vec2 boxPixels, HAlign h,
                                       VAlign v, bool wrap);
  // How much of each pixel of the laid-out lines (TextLayout::size, row by row from the top) the
  // glyphs cover, 0..255, as textInQuad draws them; nothing when no font can draw it. Cached like
  // the drawn texts (the screen checks read which pixels a text's glyphs cover).
  struct TextCoverage {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
  };
  std::shared_ptr<const TextCoverage> textCoverage(const std::string& text, float pixelSize, bool bold, Vec2 boxPixels,
                                                   HAlign h, bool wrap);

  // Called once per frame (drawn or recorded): ages the caches.
  void endFrame();
  bool fontAvailable();

 private:
  struct CachedTexture {
    std::weak_ptr<const Pixmap> source;
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
  };
  using TextKey = std::tuple<std::string, int, bool, int, int>;  // text, pixel size, bold, wrap width, line alignment

  SDL_Texture* textureFor(const std::shared_ptr<const Pixmap>& image);
  void copy(SDL_Texture* texture, int texW, int texH, Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft, Vec2 uvMin,
            Vec2 uvMax, Color tint);
  const CachedText* textFor(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign h);
  TTF_Font* font(int pixelSize, bool bold);

  // Keeps a cached image texture in use while frames only record it.
  void touch(const std::shared_ptr<const Pixmap>& image);

  SDL_Renderer* renderer_;
  DrawList* recording_ = nullptr;
  std::unordered_map<const Pixmap*, CachedTexture> textures_;
  std::map<TextKey, CachedText> texts_;
  struct CachedCoverage {
    std::shared_ptr<const TextCoverage> coverage;
    uint64_t lastUsed = 0;
  };
  std::map<TextKey, CachedCoverage> coverages_;
  // The text's lines as SDL_ttf renders them (white), or nullptr; the caller frees it.
  SDL_Surface* renderText(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign lines);
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  uint64_t frame_ = 0;
  bool fontMissingReported_ = false;
  bool ttfReady_ = false;
};

// The font file the painter uses: QV_FONT if set, else DejaVu Sans from the system.
std::string defaultFontPath(bool bold);

}  // namespace qv::render
