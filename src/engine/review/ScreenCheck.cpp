/*
 * Checks a drawn screen for text that is hard to read, too big for its box or cut off, and for
 * controls too small to press. run() draws the same world three times, with normal, invisible and
 * marker-coloured text, so that comparing the frames shows which pixels are text and what lies
 * behind them. checkText() then judges each text item, using those frames for contrast and the
 * renderer's layout for overflow and clipping. Control sizes are gathered in the same pass over
 * the items and judged after it, because several items can belong to one control.
 */
#include "engine/review/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/review/ScreenContents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace qv {
namespace {

const Color kMarker{1, 0, 1, 1};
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
  auto renderer = render::Renderer::offscreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
  if (!renderer) return {{"", "frame", "no offscreen renderer could be made"}};
  Frames frames;
  // This draw has to come before textOverride is first set, because it must show the texts in
  // their own colours. Each capture is taken before the next draw.
  renderer->draw(world, screen);
  frames.drawn = renderer->capture();
  renderer->textOverride = Color::clear();
  renderer->draw(world, screen);
  frames.withoutText = renderer->capture();
  renderer->textOverride = kMarker;
  renderer->draw(world, screen);
  frames.marked = renderer->capture();

  const std::vector<ScreenItem> items = ScreenContents::read(world, screen);
  struct Area {
    ui::Rect bounds;
    float scale = 1;
  };
  std::map<std::string, Area> controls;
  // The map finds a control by path but sorts by it; this list keeps the order in which controls
  // were read, which is the order of the size faults.
  std::vector<std::string> order;
  for (const ScreenItem& item : items) {
    if (auto* text = dynamic_cast<const ui::Text*>(item.graphic)) {
      checkText(item, *text, *renderer, frames, screen, rules, out);
    }
    // A control scaled below a pixel can be neither seen nor hit (a button that grows in later).
    if (!item.pressable || item.rect.width < 1 || item.rect.height < 1) continue;
    // The first item of a control sets its bounds and its scale; later items only widen the
    // bounds.
    auto [it, fresh] = controls.try_emplace(item.control, Area{item.rect, item.scale});
    if (fresh) {
      order.push_back(item.control);
      continue;
    }
    ui::Rect& b = it->second.bounds;
    // The far edges are computed before b.x and b.y move, as they depend on the old values. Bounds
    // at x 10, width 50, joined with an item at x 0, width 20, give x1 = 60, then x = 0 and width
    // 60.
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
    // Half a unit is forgiven for rounding: with a minimum of 80, 79.5 passes and 79.4 fails. One
    // side being too short is enough.
    if (w + 0.5f < rules.minControl || h + 0.5f < rules.minControl) {
      out.push_back({path, "size",
                     "pressable area " + px(w) + " x " + px(h) + ", needs " + px(rules.minControl) + " x " +
                         px(rules.minControl)});
    }
  }
  return out;
}

}  // namespace qv
