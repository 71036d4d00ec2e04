#include "engine/review/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/Renderer.h"
#include "engine/resource/Sprite.h"
#include "engine/review/ScreenContents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace qv {
namespace {

constexpr Color kMarker{1, 0, 1, 1};
constexpr int kMarkerTolerance = 24;   // summed channel distance (0..765) still read as the marker
constexpr int kMinVisiblePixels = 6;   // fewer: the text is treated as not visible
constexpr float kShareThatMustPass = 0.9f;

// Undoes the sRGB curve, since luminance has to be summed from linear light.
float channel(uint8_t v) {
  const float c = v / 255.f;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float luminance(Rgba p) { return 0.2126f * channel(p.r) + 0.7152f * channel(p.g) + 0.0722f * channel(p.b); }

// The order of the arguments does not matter. The result runs from 1 for equal colours to 21 for
// black on white: 1.05 / 0.05.
float ratio(float la, float lb) { return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f); }

// The bytes are promoted to int before subtracting, so differences cannot wrap. Alpha is ignored.
int distance(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

std::string fixed(float v, int digits = 1) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, static_cast<double>(v));
  return buf;
}

std::string px(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// Texts of a control switched off are exempt from the contrast rule, as the web's rule exempts
// inactive controls: they are greyed out on purpose.
bool onSwitchedOffControl(const GameObject& o) {
  // The walk starts at the object itself and the nearest Selectable decides; one further up is not
  // consulted.
  for (const Transform* t = &o.transform(); t; t = t->parent()) {
    if (auto* s = t->gameObject().getComponent<ui::Selectable>()) return !s->isInteractable();
  }
  return false;
}

bool inScrollView(const GameObject& o) {
  // Starts at the parent, so a ScrollRect on the object itself does not count.
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) {
    if (t->gameObject().getComponent<ui::ScrollRect>()) return true;
  }
  return false;
}

ui::Rect intersect(const ui::Rect& a, const ui::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet give a width or height of 0, never a negative one.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Three captures of one world at one size, so the same x, y means the same spot in each of them.
struct Frames {
  Pixmap drawn, withoutText, marked;
};

// The lowest contrast that kShareThatMustPass of the text's visible pixels reach; nothing when
// fewer than kMinVisiblePixels are visible.
std::optional<float> textContrast(const Frames& f, const ui::Rect& area) {
  const Rgba marker{255, 0, 255, 255};
  std::vector<float> ratios;
  // Rounded outwards to include pixels that the area only partly covers, then limited to the
  // frame.
  const int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(area.y)));
  const int x1 = std::min(f.drawn.width(), static_cast<int>(std::ceil(area.x + area.width)));
  const int y1 = std::min(f.drawn.height(), static_cast<int>(std::ceil(area.y + area.height)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Only pixels almost fully covered by a glyph count. An antialiased edge, half marker over
      // white, is about 127 away from the marker and is skipped, since its blended colour would
      // understate the contrast.
      if (distance(f.marked.at(x, y), marker) > kMarkerTolerance) continue;
      const Rgba behind = f.withoutText.at(x, y);
      if (distance(behind, marker) <= kMarkerTolerance) continue;  // a marker-coloured backdrop: unknown
      ratios.push_back(ratio(luminance(f.drawn.at(x, y)), luminance(behind)));
    }
  }
  if (static_cast<int>(ratios.size()) < kMinVisiblePixels) return std::nullopt;
  // k is the number of lowest values that may be ignored: with 200 pixels it is 20, and the
  // remaining 180 reach at least ratios[20]. With 6 pixels k is 0, so the lowest ratio counts.
  const size_t k = static_cast<size_t>(static_cast<float>(ratios.size()) * (1 - kShareThatMustPass));
  // Only the element at k has to be in its sorted place, so a full sort is not needed.
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(k), ratios.end());
  return ratios[k];
}

// The three checks are independent, so one text can add up to three faults. Text that is not
// placed, or has too few visible pixels, adds none.
void checkText(const ScreenItem& item, const ui::Text& text, render::Renderer& renderer, const Frames& frames,
               Vec2 screen, const ScreenRules& rules, std::vector<ScreenFault>& out) {
  const auto placed = render::Renderer::placeText(renderer.painter(), text, screen);
  if (!placed) return;
  const ui::Rect lines = placed->linesOnScreen();
  ui::Rect visible = intersect(lines, {0, 0, screen.x, screen.y});
  if (const auto mask = render::Renderer::maskArea(text, screen)) visible = intersect(visible, *mask);
  const auto contrast = textContrast(frames, visible);
  if (!contrast) return;  // nothing of it can be seen

  const bool large = text.fontSize >= rules.largeFont || (text.bold && text.fontSize >= rules.largeBoldFont);
  const float needed = large ? rules.largeContrast : rules.contrast;
  if (*contrast < needed && !onSwitchedOffControl(text.gameObject())) {
    out.push_back({item.path, "contrast",
                   "contrast " + fixed(*contrast) + ":1, needs " + fixed(needed) + ":1 (text " +
                       ScreenContents::hex(item.color) + ", font " + std::to_string(text.fontSize) +
                       (text.bold ? " bold" : "") + ", \"" + text.text + "\")"});
  }
  // The placement is in screen pixels; dividing by the scale turns it into the units the text was
  // laid out in. At scale 0.5, a box 100 pixels wide is reported as 200. A scale of zero or less
  // is replaced by 1 to keep the division valid.
  const float scale = item.scale > 0 ? item.scale : 1;
  const Vec2 box = placed->box * (1 / scale), size = placed->layout.size * (1 / scale);
  const float fontRef = placed->pixelSize / scale;
  // Width may exceed the box by 1 unit, height by a quarter of the font size: 10 units for a font
  // of 40.
  if (size.x > box.x + 1 || size.y > box.y + 0.25f * fontRef) {
    out.push_back({item.path, "overflow",
                   "text of " + px(size.x) + " x " + px(size.y) + " in a box of " + px(box.x) + " x " + px(box.y) +
                       " (font " + std::to_string(text.fontSize) + ", \"" + text.text + "\")"});
  }
  // Content of a scroll view is expected to run past its mask, so it is not tested for clipping.
  if (!inScrollView(text.gameObject())) {
    // Vertically a fifth of the font size may be cut, 8 pixels at a size of 40; sideways only 1
    // pixel.
    const float slack = 0.2f * placed->pixelSize;
    const bool cut = visible.x > lines.x + 1 || visible.x + visible.width < lines.x + lines.width - 1 ||
                     visible.y > lines.y + slack || visible.y + visible.height < lines.y + lines.height - slack;
    if (cut) {
      // Compares areas: lines of 200 x 50 with 150 x 50 visible give 0.75, reported as 25%
      // outside. Lines without area would divide by zero and count as not shown.
      const float shown = lines.width * lines.height > 0 ? visible.width * visible.height / (lines.width * lines.height) : 0;
      out.push_back({item.path, "clipped",
                     px(100 * (1 - shown)) + "% of the text's lines lie outside its mask or the screen (\"" +
                         text.text + "\")"});
    }
  }
}


void checkReadability(const World& world, const std::vector<ScreenItem>& items, render::Renderer& renderer,
                      Vec2 screen, const ScreenRules& rules, std::vector<ScreenFault>& out) {
  Frames frames;
  renderer.draw(world, screen);
  frames.drawn = renderer.capture();
  renderer.textOverride = Color::clear();
  renderer.draw(world, screen);
  frames.withoutText = renderer.capture();
  renderer.textOverride = kMarker;
  renderer.draw(world, screen);
  frames.marked = renderer.capture();
  renderer.textOverride.reset();

  struct Area {
    ui::Rect bounds;
    float scale = 1;
  };
  std::map<std::string, Area> controls;
  std::vector<std::string> order;
  for (const ScreenItem& item : items) {
    if (auto* text = dynamic_cast<const ui::Text*>(item.graphic)) {
      checkText(item, *text, renderer, frames, screen, rules, out);
    }
    // A control scaled below a pixel can be neither seen nor hit (a button that grows in later).
    if (!item.pressable || item.rect.width < 1 || item.rect.height < 1) continue;
    auto [it, fresh] = controls.try_emplace(item.control, Area{item.rect, item.scale});
    if (fresh) {
      order.push_back(item.control);
      continue;
    }
    ui::Rect& b = it->second.bounds;
    const float x1 = std::max(b.x + b.width, item.rect.x + item.rect.width);
    const float y1 = std::max(b.y + b.height, item.rect.y + item.rect.height);
    b.x = std::min(b.x, item.rect.x);
    b.y = std::min(b.y, item.rect.y);
    b.width = x1 - b.x;
    b.height = y1 - b.y;
  }
  for (const std::string& path : order) {
    const Area& a = controls[path];
    const float w = a.bounds.width / a.scale, h = a.bounds.height / a.scale;
    if (w + 0.5f < rules.minControl || h + 0.5f < rules.minControl) {
      out.push_back({path, "size",
                     "pressable area " + px(w) + " x " + px(h) + ", needs " + px(rules.minControl) + " x " +
                         px(rules.minControl)});
    }
  }
}

// Layout ------------------------------------------------------------------------------------------

bool rectsMeet(const ui::Rect& a, const ui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

ui::Rect boundingBox(const ui::Rect& a, const ui::Rect& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  if (b.width <= 0 || b.height <= 0) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.width, b.x + b.width) - x0, std::max(a.y + a.height, b.y + b.height) - y0};
}

bool pathUnder(const std::string& path, const std::string& root) {
  return path == root || (path.size() > root.size() && path.starts_with(root) && path[root.size()] == '/');
}

// One drawn graphic as the layout rules see it: where it draws, and which of its pixels are opaque.
struct LayoutShape {
  const ScreenItem* item = nullptr;
  int index = 0;           // draw order
  ui::Rect area;           // where it draws: its visible bounds (a text: its glyphs'), screen pixels
  bool text = false;
  float alpha = 0;         // its colour's alpha
  // A screen point p lies at origin + u * ex + v * ey, u and v 0..1 over the draw rect (images: y
  // up from its bottom edge; texts: y down from the top of the text's box).
  Vec2 origin, ex, ey;
  float det = 0;
  const Sprite* sprite = nullptr;
  // Texts: the glyphs' coverage of the laid-out lines, which start at `lines` box pixels of a box
  // of `box` pixels.
  std::shared_ptr<const render::Painter::TextCoverage> glyphs;
  Vec2 box, lines;
  std::vector<Vec2> fill;  // a partly filled image's polygon in the unit square; empty: all of it
  const GameObject* unit = nullptr;  // the control it is part of, else its own object
  std::string key;                   // the path of `unit`
  bool control = false;
  int popup = -1;          // the innermost open popup holding it
  bool behind = false;     // lies behind an open popup
};

bool insidePolygon(const std::vector<Vec2>& poly, Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

struct LayoutPass {
  const ScreenRules& rules;
  Vec2 screen;
  std::vector<LayoutShape> shapes;
  int step = 1;          // screen pixels between samples, each way
  float scale = 1;       // screen pixels per reference pixel

  // True when `s` draws the pixel at (x, y) (screen pixels) at least coverAlpha opaque.
  bool opaque(const LayoutShape& s, int x, int y) const {
    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
    if (px < s.area.x || py < s.area.y || px >= s.area.x + s.area.width || py >= s.area.y + s.area.height) return false;
    if (s.alpha < rules.coverAlpha) return false;
    if (std::abs(s.det) < 1e-9f) return false;
    const Vec2 d{px - s.origin.x, py - s.origin.y};
    const float u = (d.x * s.ey.y - d.y * s.ey.x) / s.det, v = (s.ex.x * d.y - s.ex.y * d.x) / s.det;
    if (u < 0 || u > 1 || v < 0 || v > 1) return false;
    if (s.text) {
      if (!s.glyphs) return false;
      const int gx = static_cast<int>(std::floor(u * s.box.x - s.lines.x));
      const int gy = static_cast<int>(std::floor(v * s.box.y - s.lines.y));
      if (gx < 0 || gy < 0 || gx >= s.glyphs->width || gy >= s.glyphs->height) return false;
      const uint8_t a = s.glyphs->alpha[static_cast<size_t>(gy) * static_cast<size_t>(s.glyphs->width) + static_cast<size_t>(gx)];
      return static_cast<float>(a) / 255.f * s.alpha >= rules.coverAlpha;
    }
    if (!s.fill.empty() && !insidePolygon(s.fill, {u, v})) return false;
    if (!s.sprite || !s.sprite->pixmap || s.sprite->pixmap->empty()) return true;
    const Rgba c = s.sprite->colourAt({u * s.sprite->size.x, (1 - v) * s.sprite->size.y});
    return static_cast<float>(c.a) / 255.f * s.alpha >= rules.coverAlpha;
  }

  // Samples the pixels of `within` where `pick` holds: the count and their bounds (screen pixels).
  template <class F>
  std::pair<int, ui::Rect> sample(const ui::Rect& within, F&& pick) const {
    int count = 0;
    ui::Rect box;
    const int x0 = std::max(0, static_cast<int>(std::floor(within.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(within.y)));
    const int x1 = std::min(static_cast<int>(screen.x), static_cast<int>(std::ceil(within.x + within.width)));
    const int y1 = std::min(static_cast<int>(screen.y), static_cast<int>(std::ceil(within.y + within.height)));
    for (int y = y0 + step / 2; y < y1; y += step) {
      for (int x = x0 + step / 2; x < x1; x += step) {
        if (!pick(x, y)) continue;
        ++count;
        box = boundingBox(box, {static_cast<float>(x - step / 2), static_cast<float>(y - step / 2),
                             static_cast<float>(step), static_cast<float>(step)});
      }
    }
    return {count, intersect(box, within)};
  }
  // Reference pixels covered by `count` samples.
  float areaOf(int count) const { return static_cast<float>(count) * (step / scale) * (step / scale); }
  bool enough(int count) const { return areaOf(count) >= rules.minOverlap * rules.minOverlap; }

  std::string where(const ui::Rect& r) const {
    return "[" + px(r.x / scale) + ", " + px(r.y / scale) + ", " + px(r.width / scale) + ", " + px(r.height / scale) + "]";
  }
  ui::Rect reference(const ui::Rect& r) const { return {r.x / scale, r.y / scale, r.width / scale, r.height / scale}; }
};

LayoutShape shapeOf(const ScreenItem& item, int index, render::Renderer& renderer, Vec2 screen) {
  LayoutShape s;
  s.item = &item;
  s.index = index;
  s.alpha = item.color.a;
  s.area = item.visible;
  if (auto* text = dynamic_cast<const ui::Text*>(item.graphic)) {
    s.text = true;
    s.area = {};
    const auto placed = render::Renderer::placeText(renderer.painter(), *text, screen);
    if (!placed) return s;
    const int a = static_cast<int>(text->alignment);
    const render::HAlign h = a % 3 == 0 ? render::HAlign::Left : a % 3 == 1 ? render::HAlign::Center : render::HAlign::Right;
    s.glyphs = renderer.painter().textCoverage(text->text, placed->pixelSize, text->bold, placed->box, h, text->wrap);
    if (!s.glyphs || s.glyphs->width != static_cast<int>(placed->layout.size.x) ||
        s.glyphs->height != static_cast<int>(placed->layout.size.y)) {
      s.glyphs = nullptr;
      return s;
    }
    s.origin = placed->corners[0];
    s.ex = placed->corners[1] - placed->corners[0];
    s.ey = placed->corners[3] - placed->corners[0];
    s.det = s.ex.x * s.ey.y - s.ex.y * s.ey.x;
    s.box = placed->box;
    s.lines = placed->layout.offset;
    // Where it draws: the bounds of its glyphs, on the screen.
    int x0 = s.glyphs->width, y0 = s.glyphs->height, x1 = -1, y1 = -1;
    for (int y = 0; y < s.glyphs->height; ++y) {
      for (int x = 0; x < s.glyphs->width; ++x) {
        if (s.glyphs->alpha[static_cast<size_t>(y) * static_cast<size_t>(s.glyphs->width) + static_cast<size_t>(x)] == 0) continue;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
    if (x1 < 0) return s;
    ui::Rect ink;
    for (const Vec2 corner : {Vec2{static_cast<float>(x0), static_cast<float>(y0)}, Vec2{static_cast<float>(x1 + 1), static_cast<float>(y0)},
                              Vec2{static_cast<float>(x0), static_cast<float>(y1 + 1)}, Vec2{static_cast<float>(x1 + 1), static_cast<float>(y1 + 1)}}) {
      const Vec2 p = s.origin + s.ex * ((corner.x + s.lines.x) / s.box.x) + s.ey * ((corner.y + s.lines.y) / s.box.y);
      ink = boundingBox(ink, {p.x, p.y, 0.001f, 0.001f});
    }
    s.area = intersect(ink, item.visible);
  } else if (auto* image = dynamic_cast<const ui::Image*>(item.graphic)) {
    const ui::Rect r = image->drawRect();
    const Transform& t = image->transform();
    const auto o = ui::Canvas::localToScreen(t, {r.x, r.y}, screen);
    const auto x = ui::Canvas::localToScreen(t, {r.x + r.width, r.y}, screen);
    const auto y = ui::Canvas::localToScreen(t, {r.x, r.y + r.height}, screen);
    if (o && x && y) {
      s.origin = *o;
      s.ex = *x - *o;
      s.ey = *y - *o;
      s.det = s.ex.x * s.ey.y - s.ex.y * s.ey.x;
    }
    s.sprite = image->sprite.get();
    if (image->type == ui::Image::Type::Filled && image->fillAmount() < 1) {
      s.fill = render::fillPolygon(image->fillMethod, image->fillOrigin, image->fillClockwise, image->fillAmount());
      if (s.fill.size() < 3) s.area = {};
    }
  } else {
    s.area = {};  // another kind of graphic: not known to draw anything
  }
  const GameObject& own = item.graphic->gameObject();
  s.unit = item.partOfObject ? item.partOfObject : &own;
  s.key = item.partOfObject ? item.partOf : item.path;
  s.control = item.partOfObject != nullptr;
  return s;
}

// The part of `path` that hangs below the deepest object it shares with `from`: "A/B/C/D" from
// "A/B/X" is "A/B/C", the branch of the hierarchy that holds it.
std::string branchOf(const std::string& path, const std::string& from) {
  size_t shared = 0;  // length of the common prefix of whole names
  for (size_t i = 0; i <= path.size() && i <= from.size(); ++i) {
    const bool endA = i == path.size() || path[i] == '/', endB = i == from.size() || from[i] == '/';
    if (endA && endB) shared = i;
    if (i == path.size() || i == from.size() || path[i] != from[i]) break;
  }
  const size_t start = shared == 0 ? 0 : shared + 1;
  const size_t end = path.find('/', start);
  return end == std::string::npos ? path : path.substr(0, end);
}

bool descendsFrom(const GameObject& object, const GameObject& root) {
  return &object == &root || object.transform().isChildOf(root.transform());
}

void checkLayout(const std::vector<ScreenItem>& items, render::Renderer& renderer, Vec2 screen, const ScreenRules& rules,
                 std::vector<ScreenFault>& out) {
  LayoutPass l{rules, screen, {}, 1, 1};
  for (const ScreenItem& item : items) {
    if (item.scale > 0) {
      l.scale = item.scale;
      break;
    }
  }
  l.step = std::max(1, static_cast<int>(std::lround(2 * l.scale)));  // a sample every 2 reference pixels
  l.shapes.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) l.shapes.push_back(shapeOf(items[i], static_cast<int>(i), renderer, screen));

  // The open popups: those of the rules' objects that draw something.
  struct OpenPopup {
    std::string path;
    int first = -1;
    ui::Rect area;
  };
  std::vector<OpenPopup> popups;
  for (const std::string& path : rules.popups) {
    OpenPopup p{path, -1, {}};
    for (const LayoutShape& s : l.shapes) {
      if (!pathUnder(s.item->path, path)) continue;
      if (p.first < 0) p.first = s.index;
      if (s.alpha > 0 || s.item->raycastTarget) p.area = boundingBox(p.area, s.item->visible);
    }
    if (p.first >= 0 && p.area.width > 0 && p.area.height > 0) popups.push_back(std::move(p));
  }
  for (LayoutShape& s : l.shapes) {
    size_t longest = 0;
    for (size_t i = 0; i < popups.size(); ++i) {
      const OpenPopup& p = popups[i];
      if (pathUnder(s.item->path, p.path)) {
        if (p.path.size() >= longest) {
          longest = p.path.size();
          s.popup = static_cast<int>(i);
        }
      } else if (s.index < p.first && rectsMeet(s.item->visible, p.area)) {
        s.behind = true;
      }
    }
  }
  auto pathOfPopup = [&](int i) -> const std::string& { return popups[static_cast<size_t>(i)].path; };

  // overlap: the pressable areas of every pair of controls.
  struct Control {
    const GameObject* object;
    std::string path;
    int index;
    int popup;
    std::vector<ui::Rect> areas;
  };
  std::vector<Control> controls;
  std::map<const GameObject*, size_t> controlIndex;
  for (const LayoutShape& s : l.shapes) {
    if (!s.item->pressable || s.behind || s.alpha <= 0) continue;
    const ui::Rect& a = s.item->visible;
    if (a.width < 1 || a.height < 1) continue;
    auto [it, fresh] = controlIndex.try_emplace(s.unit, controls.size());
    if (fresh) controls.push_back({s.unit, s.key, s.index, s.popup, {}});
    controls[it->second].areas.push_back(a);
  }
  std::set<std::pair<const GameObject*, const GameObject*>> overlapping;
  const float least = rules.minOverlap * l.scale;
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const Control &a = controls[i], &b = controls[j];
      if (a.popup != b.popup || descendsFrom(*a.object, *b.object) || descendsFrom(*b.object, *a.object)) continue;
      ui::Rect both;
      for (const ui::Rect& ra : a.areas) {
        for (const ui::Rect& rb : b.areas) {
          const ui::Rect r = intersect(ra, rb);
          if (r.width >= least && r.height >= least) both = boundingBox(both, r);
        }
      }
      if (both.width <= 0) continue;
      overlapping.insert({a.object, b.object});
      overlapping.insert({b.object, a.object});
      out.push_back({a.path, "overlap", "its pressable area overlaps that of " + b.path + " over " + l.where(both), b.path,
                     l.reference(both)});
    }
  }

  // Two controls, or controls inside them (a lock on its item), the overlap rule has named.
  auto namedByOverlap = [&](const GameObject& a, const GameObject& b) {
    for (const auto& [x, y] : overlapping) {
      const bool ofA = descendsFrom(*x, a) || descendsFrom(a, *x), ofB = descendsFrom(*y, b) || descendsFrom(b, *y);
      if (ofA && ofB) return true;
    }
    return false;
  };

  // covered: every text and control part against everything drawn above it.
  // What meets what, summed over the graphics of both: the pairs in the order first met.
  struct Meeting {
    std::string object, other, text;
    int count = 0;
    ui::Rect box;
  };
  auto tally = [](std::vector<Meeting>& list, std::map<std::pair<std::string, std::string>, size_t>& at,
                  const std::string& object, const std::string& other, const std::string& text, int count,
                  const ui::Rect& box) {
    auto [it, fresh] = at.try_emplace({object, other}, list.size());
    if (fresh) list.push_back({object, other, text, 0, {}});
    Meeting& m = list[it->second];
    m.count += count;
    m.box = boundingBox(m.box, box);
    if (m.text.empty()) m.text = text;
  };
  auto isTarget = [&](const LayoutShape& s) {
    return !s.behind && (s.text || s.control) && s.alpha >= rules.coverAlpha && s.area.width > 0 && s.area.height > 0;
  };
  std::vector<Meeting> covered;
  std::map<std::pair<std::string, std::string>, size_t> coveredAt;
  for (const LayoutShape& t : l.shapes) {
    if (!isTarget(t)) continue;
    const GameObject& own = t.item->graphic->gameObject();
    for (size_t k = static_cast<size_t>(t.index) + 1; k < l.shapes.size(); ++k) {
      const LayoutShape& c = l.shapes[k];
      if (c.alpha < rules.coverAlpha || !rectsMeet(c.area, t.area)) continue;
      const GameObject& coverObject = c.item->graphic->gameObject();
      if (c.unit == t.unit || descendsFrom(coverObject, *t.unit) || descendsFrom(coverObject, own)) continue;
      if (t.popup >= 0 && !pathUnder(c.item->path, pathOfPopup(t.popup))) continue;  // the popup rule's
      if (t.control && c.control && namedByOverlap(*t.unit, *c.unit)) continue;
      const ui::Rect both = intersect(c.area, t.area);
      int count = 0;
      ui::Rect box;
      if (t.text && c.text) {
        // One glyph hides the other where they meet: two texts collide where the bounds of their
        // glyphs meet with glyphs of both in it.
        const bool mine = l.sample(both, [&](int x, int y) { return l.opaque(t, x, y); }).first > 0;
        const bool theirs = l.sample(both, [&](int x, int y) { return l.opaque(c, x, y); }).first > 0;
        if (mine && theirs) std::tie(count, box) = l.sample(both, [](int, int) { return true; });
      } else {
        std::tie(count, box) = l.sample(both, [&](int x, int y) { return l.opaque(t, x, y) && l.opaque(c, x, y); });
      }
      if (count == 0) continue;
      const std::string cover = c.control ? c.key : branchOf(c.item->path, t.key);
      tally(covered, coveredAt, t.key, cover, t.text ? t.item->text : "", count, box);
    }
  }
  for (const Meeting& m : covered) {
    if (!l.enough(m.count)) continue;
    out.push_back({m.object, "covered",
                   "covered by " + m.other + " over " + l.where(m.box) + (m.text.empty() ? "" : " (\"" + m.text + "\")"),
                   m.other, l.reference(m.box)});
  }

  // strip: texts and control parts where the platform draws.
  for (const ScreenStrip& strip : rules.strips) {
    std::vector<Meeting> inStrip;
    std::map<std::pair<std::string, std::string>, size_t> inStripAt;
    for (const LayoutShape& t : l.shapes) {
      if (!isTarget(t) || !rectsMeet(t.area, strip.rect)) continue;
      const auto [count, box] = l.sample(intersect(t.area, strip.rect), [&](int x, int y) { return l.opaque(t, x, y); });
      if (count > 0) tally(inStrip, inStripAt, t.key, strip.name, t.text ? t.item->text : "", count, box);
    }
    for (const Meeting& m : inStrip) {
      if (!l.enough(m.count)) continue;
      out.push_back({m.object, "strip",
                     "lies inside the " + strip.name + "'s strip " + l.where(strip.rect) + " over " + l.where(m.box) +
                         (m.text.empty() ? "" : " (\"" + m.text + "\")"),
                     strip.name, l.reference(m.box)});
    }
  }

  // popup: nothing of the scene draws above an open popup.
  for (size_t i = 0; i < popups.size(); ++i) {
    const OpenPopup& p = popups[i];
    std::vector<Meeting> above;
    std::map<std::pair<std::string, std::string>, size_t> aboveAt;
    std::set<std::string> catching;
    for (size_t k = static_cast<size_t>(p.first) + 1; k < l.shapes.size(); ++k) {
      const LayoutShape& g = l.shapes[k];
      if (pathUnder(g.item->path, p.path) || !rectsMeet(g.item->visible, p.area)) continue;
      // In a popup opened after this one (not one holding it), or above such a popup's first
      // graphic: that popup's own rule judges it.
      bool stacked = false;
      for (size_t j = i + 1; j < popups.size(); ++j) {
        const OpenPopup& q = popups[j];
        if (pathUnder(p.path, q.path)) continue;
        if (pathUnder(g.item->path, q.path) || (g.index > q.first && rectsMeet(g.item->visible, q.area))) stacked = true;
      }
      if (stacked) continue;
      const std::string branch = branchOf(g.item->path, p.path);
      if (g.item->raycastTarget && g.alpha < rules.coverAlpha) {
        const ui::Rect r = intersect(g.item->visible, p.area);
        if (r.width >= least && r.height >= least) {
          tally(above, aboveAt, p.path, branch, "", 0, r);
          catching.insert(branch);
        }
        continue;
      }
      const auto [count, box] = l.sample(intersect(g.area, p.area), [&](int x, int y) { return l.opaque(g, x, y); });
      if (count > 0) tally(above, aboveAt, p.path, branch, "", count, box);
    }
    for (const Meeting& m : above) {
      const bool presses = catching.count(m.other) > 0;
      if (!presses && !l.enough(m.count)) continue;
      out.push_back({m.object, "popup",
                     "drawn under " + m.other + (presses ? ", which catches the presses" : "") + " over " + l.where(m.box),
                     m.other, l.reference(m.box)});
    }
  }
}

}  // namespace

float ScreenCheck::contrast(Color a, Color b) {
  auto rgba = [](Color c) {
    // Rounded to 8 bits so that the colours go through the same luminance() as captured pixels.
    // Values outside 0..1 are clamped, and alpha has no influence.
    auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return Rgba{ch(c.r), ch(c.g), ch(c.b), 255};
  };
  return ratio(luminance(rgba(a)), luminance(rgba(b)));
}

std::vector<ScreenFault> ScreenCheck::run(const World& world, Vec2 screen, const ScreenRules& rules) {
  std::vector<ScreenFault> out;
  const std::vector<ScreenItem> items = ScreenContents::read(world, screen);
  if (rules.checks & ScreenRules::Readability) {
    auto renderer = render::Renderer::offscreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    if (!renderer) return {{"", "frame", "no offscreen renderer could be made"}};
    checkReadability(world, items, *renderer, screen, rules, out);
  }
  if (rules.checks & ScreenRules::Layout) {
    // The layout rules draw nothing: they lay the texts out and read the pictures' pixels. One
    // renderer of a pixel serves every check, its painter keeping the glyphs of the texts it met
    // (aged out as frames are: a check counts as one); it lives as long as the process.
    static render::Renderer* layout = render::Renderer::offscreen(1, 1).release();
    if (!layout) return {{"", "frame", "no offscreen renderer could be made"}};
    checkLayout(items, *layout, screen, rules, out);
    layout->painter().endFrame();
  }
  return out;
}

}  // namespace qv
