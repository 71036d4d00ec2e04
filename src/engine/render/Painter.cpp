#include "engine/render/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Log.h"

namespace qv::render {
namespace {

constexpr uint64_t kCacheFrames = 180;  // drop cache entries unused for this many drawn frames

// Clamps each channel before scaling, so a value outside 0..1 cannot wrap in the 8-bit result. The
// added 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
SDL_Color toSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace

std::string defaultFontPath(bool bold) {
  // An override serves both weights and is returned without checking that the file exists; a wrong
  // path shows up later, when font fails to open it.
  if (const char* env = std::getenv("QV_FONT"); env && *env) return env;
  // The second entry lets bold text fall back to the regular face when the bold file is absent.
  const char* candidates[] = {
      bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  for (const char* c : candidates) {
    // The error_code overload keeps an unreadable path from throwing; it counts as not found.
    std::error_code ec;
    if (std::filesystem::exists(c, ec)) return c;
  }
  return {};
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
  // Plain fills use the renderer's own blend mode, so without this a translucent colour would
  // overwrite what lies below it. Textures get their mode separately when they are made.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // SDL_ttf is initialised only if nobody has done so yet. If that fails, ttfReady_ stays false
  // and font never tries to open a file.
  if (TTF_WasInit() || TTF_Init() == 0) ttfReady_ = true;
}

Painter::~Painter() {
  for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  // A font that failed to open is cached as null, hence the check.
  for (auto& [key, f] : fonts_) if (f) TTF_CloseFont(f);
}

void Painter::clear(Color color) {
  if (recording_) return recording_->add(ClearCommand{color});
  const SDL_Color c = toSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void Painter::clip(const std::optional<PixelRect>& rect) {
  if (recording_) return recording_->add(ClipCommand{rect});
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r{rect->x, rect->y, rect->w, rect->h};
  SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::replay(const DrawList& list, const std::optional<PixelRect>& within) {
  DrawList* const recording = std::exchange(recording_, nullptr);
  // The clip in force: a command's own, cut to `within`. SDL takes an empty clip rect for none,
  // so under an empty one nothing is drawn at all.
  bool nothingVisible = false;
  const auto setClip = [&](const std::optional<PixelRect>& own) {
    std::optional<PixelRect> r = own;
    if (within) {
      if (r) {
        const int x0 = std::max(r->x, within->x), y0 = std::max(r->y, within->y);
        const int x1 = std::min(r->x + r->w, within->x + within->w), y1 = std::min(r->y + r->h, within->y + within->h);
        r = PixelRect{x0, y0, x1 - x0, y1 - y0};
      } else {
        r = within;
      }
    }
    nothingVisible = r && (r->w <= 0 || r->h <= 0);
    if (!nothingVisible) clip(r);
  };
  setClip(std::nullopt);
  for (const DrawCommand& command : list.commands()) {
    if (const auto* c = std::get_if<ClipCommand>(&command)) {
      setClip(c->rect);
      continue;
    }
    if (nothingVisible) continue;
    std::visit(
        [&](const auto& c) {
          using C = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<C, ClearCommand>) {
            if (within) {
              // SDL_RenderClear ignores the clip rect: the area alone is set to the colour.
              const SDL_Color k = toSdl(c.color);
              SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
              SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
              const SDL_Rect r{within->x, within->y, within->w, within->h};
              SDL_RenderFillRect(renderer_, &r);
              SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            } else {
              clear(c.color);
            }
          } else if constexpr (std::is_same_v<C, PolygonCommand>) {
            polygon(c.image, c.fan, c.tint);
          } else if constexpr (std::is_same_v<C, RectCommand>) {
            rect(c.image, c.topLeft, c.topRight, c.bottomLeft, c.uvMin, c.uvMax, c.tint);
          } else if constexpr (std::is_same_v<C, FillRectCommand>) {
            fillRect(c.topLeft, c.size, c.color);
          } else if constexpr (std::is_same_v<C, TextCommand>) {
            textInQuad(c.text, c.pixelSize, c.bold, c.color, c.corners.data(), c.boxPixels, c.h, c.v, c.wrap);
          }
        },
        command);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  recording_ = recording;
}

void Painter::touch(const std::shared_ptr<const Pixmap>& image) {
  if (!image) return;
  if (auto it = textures_.find(image.get()); it != textures_.end() && it->second.source.lock() == image) {
    it->second.lastUsed = frame_;
  }
}

// Returns the cached texture of an image, uploading it on first use; null means a missing or empty
// image, or a failed creation, and callers then draw the plain tint. Pixels are copied once, so
// the texture shows the image as it was when uploaded.
SDL_Texture* Painter::textureFor(const std::shared_ptr<const Pixmap>& image) {
  if (!image || image->empty()) return nullptr;
  auto it = textures_.find(image.get());
  if (it != textures_.end()) {
    // The key is a bare address, which a new Pixmap can take over after the old one is freed. The
    // weak pointer tells them apart: it no longer locks to the same object.
    if (it->second.source.lock() == image) {
      it->second.lastUsed = frame_;
      return it->second.texture;
    }
    SDL_DestroyTexture(it->second.texture);  // an old image's address reused by a new one
    textures_.erase(it);
  }
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                       image->width(), image->height());
  if (!tex) {
    Log::error(LogTag::Render, std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  // The pitch is width * 4 because rows are tightly packed at four bytes per pixel.
  SDL_UpdateTexture(tex, nullptr, image->data(), image->width() * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // Pictures are baked at their own resolution and drawn at any size: filtered, so that their
  // edges stay smooth when scaled up.
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  textures_[image.get()] = {image, tex, frame_};
  return tex;
}

void Painter::polygon(const std::shared_ptr<const Pixmap>& image, const std::vector<Vertex>& fan, Color tint) {
  if (fan.size() < 3 || tint.a <= 0) return;
  if (recording_) {
    touch(image);
    return recording_->add(PolygonCommand{image, fan, tint});
  }
  SDL_Texture* tex = textureFor(image);
  const SDL_Color c = toSdl(tint);
  // Fan triangulation into an index list; vertices are shared.
  thread_local std::vector<SDL_Vertex> verts;
  thread_local std::vector<int> indices;
  verts.clear();
  indices.clear();
  for (const Vertex& v : fan) {
    verts.push_back({{v.screen.x, v.screen.y}, c, {v.uv.x, v.uv.y}});
  }
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
    indices.push_back(0);
    indices.push_back(i);
    indices.push_back(i + 1);
  }
  SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

// Draws an upright rectangle of the edge lengths around the quad's centre and lets SDL turn it
// about that centre. Only three corners are given, so the shape is taken as a rectangle and any
// skew is lost.
void Painter::copy(SDL_Texture* tex, int texW, int texH, Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft, Vec2 uvMin,
                   Vec2 uvMax, Color tint) {
  const Vec2 across = topRight - topLeft, down = bottomLeft - topLeft;
  const float w = across.length(), h = down.length();
  if (w < 0.01f || h < 0.01f || tint.a <= 0) return;
  // Unmirrored, `down` is `across` turned a quarter clockwise on the y-down screen.
  const bool mirrored = across.x * down.y - across.y * down.x < 0;
  const double angle = std::atan2(across.y, across.x) * 180.0 / 3.14159265358979;
  const Vec2 centre = topLeft + (across + down) * 0.5f;
  const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  const SDL_Color c = toSdl(tint);
  if (!tex) {
    // A plain colour: no texture to rotate, so rotated plain rects go through geometry.
    if (std::abs(angle) < 1e-3) {
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    const Vec2 bottomRight = topRight + down;
    polygon(nullptr, {{topLeft, {}}, {topRight, {}}, {bottomRight, {}}, {bottomLeft, {}}}, tint);
    return;
  }
  // The uv range is rounded to whole texels: 0.25..0.75 of a 64-wide texture becomes 16..48. A
  // range that rounds to nothing draws nothing.
  const int x0 = static_cast<int>(std::lround(uvMin.x * texW)), y0 = static_cast<int>(std::lround(uvMin.y * texH));
  const int x1 = static_cast<int>(std::lround(uvMax.x * texW)), y1 = static_cast<int>(std::lround(uvMax.y * texH));
  if (x1 <= x0 || y1 <= y0) return;
  const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
  // The modulation stays on the shared cached texture, so it is set anew before each copy.
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Painter::rect(const std::shared_ptr<const Pixmap>& image, Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft, Vec2 uvMin,
                   Vec2 uvMax, Color tint) {
  if (recording_) {
    touch(image);
    return recording_->add(RectCommand{image, topLeft, topRight, bottomLeft, uvMin, uvMax, tint});
  }
  SDL_Texture* tex = textureFor(image);
  copy(tex, tex ? image->width() : 0, tex ? image->height() : 0, topLeft, topRight, bottomLeft, uvMin, uvMax, tint);
}

void Painter::fillRect(Vec2 topLeft, Vec2 size, Color color) {
  if (recording_) return recording_->add(FillRectCommand{topLeft, size, color});
  const SDL_Color c = toSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{topLeft.x, topLeft.y, size.x, size.y};
  SDL_RenderFillRectF(renderer_, &r);
}

bool Painter::fontAvailable() { return font(16, false) != nullptr; }

// Opens one font per size and weight. Failures are cached too, so a missing font costs one attempt
// per key rather than one per draw, and the error is logged once per painter.
TTF_Font* Painter::font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  const std::string path = defaultFontPath(bold);
  if (ttfReady_ && !path.empty()) f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f && !fontMissingReported_) {
    fontMissingReported_ = true;
    Log::error(LogTag::Render, "no font could be opened (" + (path.empty() ? std::string("DejaVu Sans not found") : path) +
                             "); texts are not drawn");
  }
  fonts_[key] = f;
  return f;
}

SDL_Surface* Painter::renderText(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign lines) {
  TTF_Font* f = font(pixelSize, bold);
  if (!f || text.empty()) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  TTF_SetFontWrappedAlign(f, lines == HAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : lines == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                      : TTF_WRAPPED_ALIGN_LEFT);
  return wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrapWidth))
                       : TTF_RenderUTF8_Blended(f, text.c_str(), white);
}

std::shared_ptr<const Painter::TextCoverage> Painter::textCoverage(const std::string& text, float pixelSize, bool bold,
                                                                   Vec2 boxPixels, HAlign h, bool wrap) {
  if (text.empty() || boxPixels.x <= 0 || boxPixels.y <= 0) return nullptr;
  const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
  const int wrapWidth = wrap ? std::max(1, static_cast<int>(boxPixels.x)) : 0;
  const HAlign lines = wrapWidth > 0 ? h : HAlign::Left;
  TextKey key{text, px, bold, wrapWidth, static_cast<int>(lines)};
  if (auto it = coverages_.find(key); it != coverages_.end()) {
    it->second.lastUsed = frame_;
    return it->second.coverage;
  }
  SDL_Surface* s = renderText(text, px, bold, wrapWidth, lines);
  if (!s) return nullptr;
  auto coverage = std::make_shared<TextCoverage>();
  coverage->width = s->w;
  coverage->height = s->h;
  coverage->alpha.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      Uint32 pixel = 0;
      std::memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * s->format->BytesPerPixel, s->format->BytesPerPixel);
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
      coverage->alpha[static_cast<size_t>(y) * static_cast<size_t>(s->w) + static_cast<size_t>(x)] = a;
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  coverages_[key] = {coverage, frame_};
  return coverage;
}

const Painter::CachedText* Painter::textFor(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                            HAlign h) {
  // Alignment only moves the lines of a wrapped text; one key for every unwrapped alignment.
  const HAlign lines = wrapWidth > 0 ? h : HAlign::Left;
  TextKey key{text, pixelSize, bold, wrapWidth, static_cast<int>(lines)};
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  SDL_Surface* s = renderText(text, pixelSize, bold, wrapWidth, lines);
  if (!s) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
  CachedText entry{tex, s->w, s->h, frame_};
  SDL_FreeSurface(s);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return &(texts_[key] = entry);
}

Vec2 Painter::text(const std::string& text, float pixelSize, bool bold, Color color, Vec2 boxTopLeft, Vec2 boxSize,
                   HAlign h, VAlign v, bool wrap) {
  const Vec2 corners[4] = {boxTopLeft, {boxTopLeft.x + boxSize.x, boxTopLeft.y},
                           {boxTopLeft.x + boxSize.x, boxTopLeft.y + boxSize.y}, {boxTopLeft.x, boxTopLeft.y + boxSize.y}};
  textInQuad(text, pixelSize, bold, color, corners, boxSize, h, v, wrap);
  // This second layout finds the texture just cached. It does not depend on the colour, so a fully
  // transparent text still reports its size.
  const auto layout = layoutText(text, pixelSize, bold, boxSize, h, v, wrap);
  return layout ? layout->size : Vec2{};
}

std::optional<Painter::TextLayout> Painter::layoutText(const std::string& text, float pixelSize, bool bold,
                                                       Vec2 boxPixels, HAlign h, VAlign v, bool wrap) {
  if (text.empty() || boxPixels.x <= 0 || boxPixels.y <= 0) return std::nullopt;
  const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
  // The wrap width is kept at 1 or more because 0 would switch wrapping off.
  const CachedText* t = textFor(text, px, bold, wrap ? std::max(1, static_cast<int>(boxPixels.x)) : 0, h);
  if (!t) return std::nullopt;
  const float w = static_cast<float>(t->width), hgt = static_cast<float>(t->height);
  // A text wider than its box gets a negative offset and sticks out: 140 pixels centred in 100
  // start at -20.
  const float x0 = h == HAlign::Left ? 0 : h == HAlign::Center ? (boxPixels.x - w) / 2 : boxPixels.x - w;
  const float y0 = v == VAlign::Top ? 0 : v == VAlign::Middle ? (boxPixels.y - hgt) / 2 : boxPixels.y - hgt;
  return TextLayout{{x0, y0}, {w, hgt}};
}

void Painter::textInQuad(const std::string& text, float pixelSize, bool bold, Color color, const Vec2 corners[4],
                         Vec2 boxPixels, HAlign h, VAlign v, bool wrap) {
  if (color.a <= 0) return;
  const auto layout = layoutText(text, pixelSize, bold, boxPixels, h, v, wrap);
  if (!layout) return;
  if (recording_) {
    return recording_->add(TextCommand{text, pixelSize, bold, color, {corners[0], corners[1], corners[2], corners[3]},
                                       boxPixels, h, v, wrap, layout->offset, layout->size});
  }
  const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
  const CachedText* t = textFor(text, px, bold, wrap ? std::max(1, static_cast<int>(boxPixels.x)) : 0, h);
  const float x0 = layout->offset.x, y0 = layout->offset.y, w = layout->size.x, hgt = layout->size.y;
  // Map box pixels (bx, by) to the screen quad bilinearly (exact for the parallelograms that
  // rotated and scaled rects give).
  auto map = [&](float bx, float by) {
    const float u = bx / boxPixels.x, s = by / boxPixels.y;
    const Vec2 top = corners[0] + (corners[1] - corners[0]) * u;
    const Vec2 bottom = corners[3] + (corners[2] - corners[3]) * u;
    return top + (bottom - top) * s;
  };
  copy(t->texture, t->width, t->height, map(x0, y0), map(x0 + w, y0), map(x0, y0 + hgt), {0, 0}, {1, 1}, color);
}

void Painter::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kCacheFrames || it->second.source.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kCacheFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(coverages_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kCacheFrames; });
}

}  // namespace qv::render
