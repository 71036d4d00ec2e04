#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/resource/Sprite.h"
#include "engine/render/FillGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv::render {
namespace {

// Being a function-local static, the list is built on first use, so a layer can be added even
// while other globals are being initialised. It holds plain pointers and owns none of the layers.
std::vector<OverlayLayer*>& overlays() {
  static std::vector<OverlayLayer*> list;
  return list;
}


Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The screen rect that the RectMasks above `g` leave visible (their rects' bounding boxes,
// intersected); nullopt when no mask lies above it.
std::optional<SDL_Rect> maskClip(const ui::Graphic& g, Vec2 screen) {
  std::optional<SDL_Rect> clip;
  // The walk starts at the parent, so a mask on the graphic's own object does not clip that
  // graphic.
  for (const Transform* t = g.transform().parent(); t; t = t->parent()) {
    const auto* mask = t->gameObject().getComponent<ui::RectMask>();
    if (!mask || !mask->enabled()) continue;
    const ui::Rect r = ui::Rect::ofSize(t->size(), t->pivot());
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    for (const Vec2& c : corners) {
      auto p = ui::Canvas::localToScreen(*t, c, screen);
      // A mask with no place on the screen hides everything below it: the empty rect is distinct
      // from nullopt, which means unclipped.
      if (!p) return SDL_Rect{0, 0, 0, 0};
      x0 = std::min(x0, p->x);
      y0 = std::min(y0, p->y);
      x1 = std::max(x1, p->x);
      y1 = std::max(y1, p->y);
    }
    // Rounds outwards so that partly covered pixels stay visible: 10.3..20.2 becomes x = 10 with
    // width 21 - 10 = 11.
    SDL_Rect m{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
               static_cast<int>(std::ceil(x1) - std::floor(x0)), static_cast<int>(std::ceil(y1) - std::floor(y0))};
    if (clip) {
      SDL_Rect both{};
      // Once two masks do not overlap the clip is empty, and further masks cannot widen it again.
      if (!SDL_IntersectRect(&*clip, &m, &both)) both = {0, 0, 0, 0};
      clip = both;
    } else {
      clip = m;
    }
  }
  return clip;
}

// True for an axis-aligned rectangle of the unit square (what simple images and bar fills give).
bool isBox(const std::vector<Vec2>& poly) {
  if (poly.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % 4];
    // An edge that changes in both x and y is slanted, as in radial fills, and rules out a box.
    if (std::abs(a.x - b.x) > 1e-6f && std::abs(a.y - b.y) > 1e-6f) return false;
  }
  return true;
}

// Builds the visible shape in the unit square, cuts it to the sprite's content, then picks one of
// two routes: Painter::rect for an uncut box, or a fan of triangles for anything else.
void drawImage(Painter& painter, const ui::Image& image, Vec2 screen, Color tint) {
  const Transform& t = image.transform();
  const ui::Rect r = image.drawRect();
  std::vector<Vec2> unit;
  if (image.type == ui::Image::Type::Filled) {
    unit = fillPolygon(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount());
  } else {
    unit = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  }
  // A trimmed sprite's image covers only part of the rect: clip to it and sample inside it.
  float cx0 = 0, cy0 = 0, cx1 = 1, cy1 = 1;
  const Sprite* sprite = image.sprite.get();
  if (sprite && sprite->trimmed() && sprite->size.x > 0 && sprite->size.y > 0) {
    // The offset counts from the top with y down, while the unit square has y up, so the vertical
    // bounds are flipped. With size 100x50, offset (10, 5) and content 60x20, x spans 0.1..0.7 and
    // y spans 0.5..0.9.
    cx0 = sprite->contentOffset.x / sprite->size.x;
    cx1 = (sprite->contentOffset.x + sprite->contentSize.x) / sprite->size.x;
    cy1 = 1 - sprite->contentOffset.y / sprite->size.y;
    cy0 = 1 - (sprite->contentOffset.y + sprite->contentSize.y) / sprite->size.y;
    unit = clipToBox(unit, {cx0, cy0}, {cx1, cy1});
  }
  // Fewer than three points enclose no area, for example when the filled part misses the trimmed
  // content.
  if (unit.size() < 3) return;
  // Rescales from the full rect to the stored picture and turns y down again. With bounds 0.1..0.7
  // and 0.5..0.9, the point (0.1, 0.9) maps to uv (0, 0) and (0.7, 0.5) to (1, 1).
  auto toUv = [&](Vec2 u) { return Vec2{(u.x - cx0) / (cx1 - cx0), (cy1 - u.y) / (cy1 - cy0)}; };
  auto toScreen = [&](Vec2 u) { return ui::Canvas::localToScreen(t, {r.x + u.x * r.width, r.y + u.y * r.height}, screen); };
  Vec2 lo = unit[0], hi = unit[0];
  for (const Vec2& u : unit) {
    lo = {std::min(lo.x, u.x), std::min(lo.y, u.y)};
    hi = {std::max(hi.x, u.x), std::max(hi.y, u.y)};
  }
  // Compares against the content bounds, not 0..1, so a trimmed sprite still counts as whole.
  const bool wholeContent = std::abs(lo.x - cx0) < 1e-6f && std::abs(lo.y - cy0) < 1e-6f &&
                            std::abs(hi.x - cx1) < 1e-6f && std::abs(hi.y - cy1) < 1e-6f;
  if (isBox(unit) && wholeContent) {
    // The common case (a whole picture, trimmed or not): one exact textured rect. Partial fills
    // cut between texels, which only the triangles below can do.
    auto tl = toScreen({lo.x, hi.y}), tr = toScreen({hi.x, hi.y}), bl = toScreen({lo.x, lo.y});
    if (!tl || !tr || !bl) return;
    painter.rect(sprite ? sprite->pixmap : nullptr, *tl, *tr, *bl, toUv({lo.x, hi.y}), toUv({hi.x, lo.y}), tint);
    return;
  }
  std::vector<Vertex> fan;
  fan.reserve(unit.size());
  for (const Vec2& u : unit) {
    const Vec2 local{r.x + u.x * r.width, r.y + u.y * r.height};
    auto s = ui::Canvas::localToScreen(t, local, screen);
    // One corner without a screen position drops the whole picture, as a fan with a missing point
    // would have the wrong shape.
    if (!s) return;
    fan.push_back({*s, toUv(u)});
  }
  painter.polygon(image.sprite ? image.sprite->pixmap : nullptr, fan, tint);
}

// Reads the anchor as a cell of a 3x3 grid numbered row by row: the remainder is the column and,
// in vertical, the quotient is the row. Value 5 gives 2 and 1, so right and middle.
HAlign horizontal(ui::TextAnchor anchor) {
  const int a = static_cast<int>(anchor);
  return a % 3 == 0 ? HAlign::Left : a % 3 == 1 ? HAlign::Center : HAlign::Right;
}

VAlign vertical(ui::TextAnchor anchor) {
  const int a = static_cast<int>(anchor);
  return a / 3 == 0 ? VAlign::Top : a / 3 == 1 ? VAlign::Middle : VAlign::Bottom;
}

void drawText(Painter& painter, const ui::Text& text, Vec2 screen, Color tint) {
  // Uses the same placement that callers of placeText get, so what they measure agrees with what
  // is drawn.
  const auto placed = Renderer::placeText(painter, text, screen);
  if (!placed) return;
  painter.textInQuad(text.text, placed->pixelSize, text.bold, tint, placed->corners, placed->box,
                     horizontal(text.alignment), vertical(text.alignment), text.wrap);
}

void drawParticles(Painter& painter, const World& world, Vec2 screen) {
  std::vector<ParticleSystem*> systems;
  for (GameObject* root : world.allRoots()) {
    for (ParticleSystem* p : root->getComponentsInChildren<ParticleSystem>()) systems.push_back(p);
  }
  for (ParticleSystem* ps : systems) {
    if (!ps->isActiveAndEnabled()) continue;
    const Transform& t = ps->transform();
    auto origin = ui::Canvas::localToScreen(t, {0, 0}, screen);
    auto unitX = ui::Canvas::localToScreen(t, {1, 0}, screen);
    if (!origin || !unitX) continue;
    // Particles live in world units; the object's own mapping gives pixels per unit.
    const float ppu = (*unitX - *origin).length() / std::max(1e-6f, t.lossyScale().x);
    for (const auto& p : ps->particles()) {
      // Positions are in world space, but localToScreen expects the object's local space, hence
      // the way back through the inverse transform.
      const Vec2 local = t.inverseTransformPoint(p.position);
      auto c = ui::Canvas::localToScreen(t, local, screen);
      if (!c || std::isnan(c->x) || std::isnan(c->y)) continue;
      const float half = p.size * ppu * 0.5f;
      const float rad = p.rotation * 3.14159265f / 180.f;
      // The sine and cosine already carry the half size, so each corner below is just a sum of
      // them. At rotation 0 the first corner is (-half, -half); a positive angle turns the quad
      // clockwise on the y-down screen.
      const float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
      std::vector<Vertex> quad{{{c->x - cs + sn, c->y - sn - cs}, {0, 0}},
                               {{c->x + cs + sn, c->y + sn - cs}, {1, 0}},
                               {{c->x + cs - sn, c->y + sn + cs}, {1, 1}},
                               {{c->x - cs - sn, c->y - sn + cs}, {0, 1}}};
      painter.polygon(ps->sprite ? ps->sprite->pixmap : nullptr, quad, p.color);
    }
  }
}

void drawGuiCommand(Painter& painter, const ui::GuiCommand& c) {
  if (c.color.a <= 0) return;
  const Vec2 pos{c.rect.x, c.rect.y}, size{c.rect.width, c.rect.height};
  // The font follows the control's height within limits: 60 pixels give 27, while 20 would give 9
  // and is raised to 10.
  const float fontPx = std::clamp(size.y * 0.45f, 10.f, 48.f);
  if (c.kind == ui::GuiCommand::Kind::Button) {
    // The button's face is a darkened form of its own colour, darker still while held, so the
    // label in the full colour stands out.
    const float shade = c.held ? 0.25f : 0.4f;
    painter.fillRect(pos, size, {shade * c.color.r, shade * c.color.g, shade * c.color.b, 0.85f * c.color.a});
    painter.text(c.text, fontPx, false, c.color, pos, size, HAlign::Center, VAlign::Middle, false);
  } else {
    painter.text(c.text, fontPx, false, c.color, pos, size, HAlign::Left, VAlign::Middle, true);
  }
}

}  // namespace

// Uses the same bilinear mapping as Painter::textInQuad, so the bounds fit the drawn lines; a
// change to one must be made to both. The box must not be zero in either direction, which
// placeText ensures for what it returns.
ui::Rect TextPlacement::linesOnScreen() const {
  auto map = [&](float bx, float by) {
    const float u = bx / box.x, s = by / box.y;
    const Vec2 top = corners[0] + (corners[1] - corners[0]) * u;
    const Vec2 bottom = corners[3] + (corners[2] - corners[3]) * u;
    return top + (bottom - top) * s;
  };
  const Vec2 o = layout.offset, e = layout.offset + layout.size;
  const Vec2 points[4] = {map(o.x, o.y), map(e.x, o.y), map(e.x, e.y), map(o.x, e.y)};
  Vec2 lo = points[0], hi = points[0];
  for (const Vec2& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<TextPlacement> Renderer::placeText(Painter& painter, const ui::Text& text, Vec2 screen) {
  if (text.text.empty()) return std::nullopt;
  const ui::Rect r = text.localRect();
  const Transform& t = text.transform();
  // Local y points up, so the top corners are at r.y + r.height. The order matches the corners
  // that textInQuad expects.
  const Vec2 localCorners[4] = {{r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}, {r.x, r.y}};
  TextPlacement out;
  for (int i = 0; i < 4; ++i) {
    auto s = ui::Canvas::localToScreen(t, localCorners[i], screen);
    if (!s) return std::nullopt;
    out.corners[i] = *s;
  }
  // The lengths of the top and left edges give the box before rotation, so a turned text is laid
  // out as if it were upright.
  out.box = {(out.corners[1] - out.corners[0]).length(), (out.corners[3] - out.corners[0]).length()};
  if (out.box.x < 1 || out.box.y < 1) return std::nullopt;
  // The font scales with the horizontal stretch alone: a rect 200 units wide shown on 300 pixels
  // gives 1.5, so size 20 is rendered at 30 pixels.
  const float pixelsPerUnit = r.width > 0 ? out.box.x / r.width : 1;
  out.pixelSize = text.fontSize * pixelsPerUnit;
  const auto layout = painter.layoutText(text.text, out.pixelSize, text.bold, out.box, horizontal(text.alignment),
                                         vertical(text.alignment), text.wrap);
  if (!layout) return std::nullopt;
  out.layout = *layout;
  return out;
}

// A result of zero size means that the masks hide the graphic completely, unlike nullopt.
std::optional<ui::Rect> Renderer::maskArea(const ui::Graphic& graphic, Vec2 screen) {
  const auto clip = maskClip(graphic, screen);
  if (!clip) return std::nullopt;
  return ui::Rect{static_cast<float>(clip->x), static_cast<float>(clip->y), static_cast<float>(clip->w),
                  static_cast<float>(clip->h)};
}

std::unique_ptr<Renderer> Renderer::offscreen(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    Log::error(LogTag::Render, std::string("cannot make an offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  if (!sdl) {
    Log::error(LogTag::Render, std::string("cannot make a software renderer: ") + SDL_GetError());
    // The surface has no owner yet at this point, so it is freed here; on success the Renderer
    // takes over both objects.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(surface, sdl));
}

Renderer::Renderer(SDL_Surface* surface, SDL_Renderer* sdl)
    : surface_(surface), sdl_(sdl), ownsSdl_(true), painter_(std::make_unique<Painter>(sdl)) {
  screenSize_ = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
}

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), painter_(std::make_unique<Painter>(sdl)) {
  // SDL's software renderer clips scaled copies by moving their source rect, which can shift the
  // sampled pixels: there every change draws the whole frame. GPU renderers clip per pixel.
  SDL_RendererInfo info{};
  clipsExactly_ = SDL_GetRendererInfo(sdl, &info) == 0 && info.name && std::string_view(info.name) != "software";
}

Renderer::~Renderer() {
  painter_.reset();
  if (game_) SDL_DestroyTexture(game_);
  if (ownsSdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Renderer::addOverlay(OverlayLayer* layer) {
  // Adding a layer twice keeps its first place in the order. The caller must remove a layer before
  // destroying it, and no layer may change the list from within drawOverlay, as drawTop is
  // iterating over it.
  if (std::find(overlays().begin(), overlays().end(), layer) == overlays().end()) overlays().push_back(layer);
}
void Renderer::removeOverlay(OverlayLayer* layer) { std::erase(overlays(), layer); }

void Renderer::draw(const World& world, Vec2 screenSize) {
  drawScene(world, screenSize);
  drawTop(world);
  composite();
}

bool Renderer::gameFrameReady() {
  if (gameFailed_) return false;
  const int w = std::max(1, static_cast<int>(screenSize_.x)), h = std::max(1, static_cast<int>(screenSize_.y));
  if (game_ && gameWidth_ == w && gameHeight_ == h) return true;
  if (game_) SDL_DestroyTexture(game_);
  // The output's own format where there is one (the offscreen surface), so the copy is plain.
  const Uint32 format = surface_ ? surface_->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  game_ = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  gameWidth_ = w;
  gameHeight_ = h;
  gameDrawn_ = false;
  if (!game_) {
    Log::warning(LogTag::Render, std::string("cannot draw the game's frame apart from the overlays: ") + SDL_GetError() +
                                     "; captures will show them");
    gameFailed_ = true;
    return false;
  }
  SDL_SetTextureBlendMode(game_, SDL_BLENDMODE_NONE);
  // Copied pixel for pixel onto the output: filtering would give the same pixels at more cost.
  SDL_SetTextureScaleMode(game_, SDL_ScaleModeNearest);
  return true;
}

void Renderer::rasterizeGameFrame(bool whole, const std::vector<PixelRect>& parts) {
  SDL_Texture* output = SDL_GetRenderTarget(sdl_);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(sdl_, &viewport);
  if (SDL_SetRenderTarget(sdl_, game_) != 0) {
    Log::warning(LogTag::Render, std::string("cannot draw into the game's frame: ") + SDL_GetError() +
                                     "; captures will show the overlays");
    SDL_DestroyTexture(game_);
    game_ = nullptr;
    gameFailed_ = true;
    return;
  }
  SDL_RenderSetViewport(sdl_, nullptr);
  if (whole) {
    painter_->replay(sceneShown_);
  } else {
    for (const PixelRect& part : parts) painter_->replay(sceneShown_, part);
  }
  SDL_SetRenderTarget(sdl_, output);
  SDL_RenderSetViewport(sdl_, &viewport);
  gameDrawn_ = true;
}

void Renderer::drawTop(const World& world) {
  if (!painter_->recording()) {
    scene_.clear();
    painter_->record(&scene_);
  }
  World* previous = World::currentOrNull();
  const_cast<World&>(world).makeCurrent();  // Gui::commands() reads the current world's
  for (const ui::GuiCommand& c : ui::Gui::commands()) drawGuiCommand(*painter_, c);
  if (previous) previous->makeCurrent();
  // The SDKs' views and screens: on the displayed frame only, never in the game's.
  overlays_.clear();
  painter_->record(&overlays_);
  for (OverlayLayer* layer : overlays()) layer->drawOverlay(*painter_, screenSize_);
  painter_->record(nullptr);

  // The game's frame is drawn again only when what it shows changed (or it has no picture yet);
  // it is up to date before the frame's end, where captures of the game may read it.
  const bool hasTexture = gameFrameReady();
  if (!gameDrawn_ || scene_ != sceneShown_) {
    // Where the texture holds the last list, only the pixels that can differ are drawn again
    // (on renderers that clip exactly).
    std::vector<PixelRect> parts;
    bool whole = true;
    if (gameDrawn_ && hasTexture && clipsExactly_) {
      DrawList::Damage damage = scene_.damageFrom(sceneShown_);
      if (damage.kind == DrawList::Damage::Kind::Area) {
        parts = std::move(damage.parts);
        whole = false;
      }
    }
    std::swap(scene_, sceneShown_);
    ++sceneVersion_;
    if (hasTexture) rasterizeGameFrame(whole, parts);
  }
  if (overlays_ != overlaysShown_) {
    std::swap(overlays_, overlaysShown_);
    ++overlayVersion_;
  }
  if (!hasTexture) gameDrawn_ = true;  // drawn by composite, straight onto the output
  ++framesRecorded_;
  painter_->endFrame();
}

void Renderer::composite() {
  if (game_) {
    SDL_RenderCopy(sdl_, game_, nullptr, nullptr);  // fills the viewport
  } else {
    painter_->replay(sceneShown_);
  }
  painter_->replay(overlaysShown_);
  compositedScene_ = sceneVersion_;
  compositedOverlays_ = overlayVersion_;
  outputLost_ = false;
  ++framesComposited_;
}

bool Renderer::outputChanged() const {
  return outputLost_ || framesComposited_ == 0 || compositedScene_ != sceneVersion_ || compositedOverlays_ != overlayVersion_;
}

void Renderer::invalidate() {
  gameDrawn_ = false;
  outputLost_ = true;
}

void Renderer::drawScene(const World& world, Vec2 screenSize) {
  screenSize_ = surface_ ? Vec2{static_cast<float>(surface_->w), static_cast<float>(surface_->h)} : screenSize;
  scene_.clear();
  painter_->record(&scene_);
  painter_->clear(background);
  // Controls that cannot be pressed show their graphic tinted by their disabled colour.
  std::unordered_map<const ui::Graphic*, Color> disabledTint;
  world.forEachRoot([&](GameObject& root) {
    for (ui::Selectable* sel : root.getComponentsInChildren<ui::Selectable>()) {
      if (sel->interactable()) continue;
      const ui::Graphic* target = sel->targetGraphic.get();
      if (!target) target = sel->gameObject().getComponent<ui::Graphic>();
      if (target) disabledTint[target] = sel->disabledColor;
    }
  });
  std::optional<PixelRect> clip;
  for (ui::Graphic* g : ui::Canvas::graphicsInDrawOrder(world)) {
    const std::optional<SDL_Rect> mask = maskClip(*g, screenSize_);
    const std::optional<PixelRect> want =
        mask ? std::optional<PixelRect>(PixelRect{mask->x, mask->y, mask->w, mask->h}) : std::nullopt;
    if (want != clip) {
      painter_->clip(want);
      clip = want;
    }
    if (want && (want->w <= 0 || want->h <= 0)) continue;
    Color tint = g->color;
    if (auto it = disabledTint.find(g); it != disabledTint.end()) tint = multiply(tint, it->second);
    if (auto* image = dynamic_cast<ui::Image*>(g)) {
      drawImage(*painter_, *image, screenSize_, tint);
    } else if (auto* text = dynamic_cast<ui::Text*>(g)) {
      if (textOverride) tint = *textOverride;
      drawText(*painter_, *text, screenSize_, tint);
    }
  }
  if (clip) painter_->clip(std::nullopt);
  drawParticles(*painter_, world, screenSize_);
  // Recording goes on: drawTop adds the frame's GUI commands to the game's frame.
}

// Reads back from the current render target, so with a window it belongs before the frame is
// presented, since SDL does not keep the back buffer's contents afterwards. If reading fails, the
// error is logged and a picture of the right size is still returned.
Pixmap Renderer::capture() {
  const int w = static_cast<int>(screenSize_.x), h = static_cast<int>(screenSize_.y);
  Pixmap out(w, h);
  if (w <= 0 || h <= 0) return out;
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ABGR8888, out.data(), w * 4) != 0) {
    Log::error(LogTag::Render, std::string("cannot read the frame: ") + SDL_GetError());
  }
  return out;
}

Pixmap Renderer::captureGame() {
  if (!game_ || !gameDrawn_) return capture();  // drawn without a frame of its own
  SDL_Texture* before = SDL_GetRenderTarget(sdl_);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(sdl_, &viewport);
  SDL_SetRenderTarget(sdl_, game_);
  SDL_RenderSetViewport(sdl_, nullptr);
  Pixmap out = capture();
  SDL_SetRenderTarget(sdl_, before);
  SDL_RenderSetViewport(sdl_, &viewport);
  return out;
}

}  // namespace qv::render
