#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace qv::render {
namespace {

// Linear filtering and edge coverage may reach a pixel past a primitive's exact bounds.
constexpr float kMargin = 2;
// Far outside any target: bounds are clamped here, so that the pixel arithmetic stays in range.
constexpr float kLimit = 1 << 24;

std::optional<PixelRect> boxOf(std::initializer_list<Vec2> points) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vec2& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  if (x0 > x1) return PixelRect{};
  const auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -kLimit, kLimit)); };
  const int left = pixel(std::floor(x0 - kMargin)), top = pixel(std::floor(y0 - kMargin));
  const int right = pixel(std::ceil(x1 + kMargin)), bottom = pixel(std::ceil(y1 + kMargin));
  return PixelRect{left, top, right - left, bottom - top};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

int64_t areaOf(const PixelRect& r) { return r.w > 0 && r.h > 0 ? int64_t{r.w} * r.h : 0; }

bool touches(const PixelRect& a, const PixelRect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Adds `r` to `parts`: merged with the parts it touches, and the closest two parts merged while
// there are more than `most` (the pair whose union grows the least).
void addPart(std::vector<PixelRect>& parts, PixelRect r, size_t most) {
  if (r.w <= 0 || r.h <= 0) return;
  for (size_t i = 0; i < parts.size();) {
    if (touches(parts[i], r)) {
      r = unite(parts[i], r);
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  parts.push_back(r);
  while (parts.size() > most) {
    size_t bestA = 0, bestB = 1;
    int64_t bestGrowth = INT64_MAX;
    for (size_t a = 0; a < parts.size(); ++a) {
      for (size_t b = a + 1; b < parts.size(); ++b) {
        const int64_t growth = areaOf(unite(parts[a], parts[b])) - areaOf(parts[a]) - areaOf(parts[b]);
        if (growth < bestGrowth) {
          bestGrowth = growth;
          bestA = a;
          bestB = b;
        }
      }
    }
    const PixelRect merged = unite(parts[bestA], parts[bestB]);
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestA));
    addPart(parts, merged, most);
  }
}

}  // namespace

std::optional<PixelRect> DrawList::bounds(const DrawCommand& command) {
  if (const auto* c = std::get_if<PolygonCommand>(&command)) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vertex& v : c->fan) {
      x0 = std::min(x0, v.screen.x);
      y0 = std::min(y0, v.screen.y);
      x1 = std::max(x1, v.screen.x);
      y1 = std::max(y1, v.screen.y);
      if (!std::isfinite(v.screen.x) || !std::isfinite(v.screen.y)) return std::nullopt;
    }
    if (c->fan.empty()) return PixelRect{};
    return boxOf({{x0, y0}, {x1, y1}});
  }
  if (const auto* c = std::get_if<RectCommand>(&command)) {
    return boxOf({c->topLeft, c->topRight, c->bottomLeft, c->topRight + (c->bottomLeft - c->topLeft)});
  }
  if (const auto* c = std::get_if<FillRectCommand>(&command)) return boxOf({c->topLeft, c->topLeft + c->size});
  if (const auto* c = std::get_if<TextCommand>(&command)) {
    // The lines' rect inside the box, mapped onto the screen as the painter maps it.
    if (!(c->boxPixels.x > 0) || !(c->boxPixels.y > 0)) return std::nullopt;
    const auto map = [&](float bx, float by) {
      const float u = bx / c->boxPixels.x, s = by / c->boxPixels.y;
      const Vec2 top = c->corners[0] + (c->corners[1] - c->corners[0]) * u;
      const Vec2 bottom = c->corners[3] + (c->corners[2] - c->corners[3]) * u;
      return top + (bottom - top) * s;
    };
    const Vec2 o = c->linesOffset, e = c->linesOffset + c->linesSize;
    return boxOf({map(o.x, o.y), map(e.x, o.y), map(e.x, e.y), map(o.x, e.y)});
  }
  return std::nullopt;  // a clear or a clip
}

DrawList::Damage DrawList::damageFrom(const DrawList& before) const {
  const Damage whole{Damage::Kind::Whole, {}, {}};
  if (commands_.size() != before.commands_.size()) return whole;
  Damage damage;
  for (size_t i = 0; i < commands_.size(); ++i) {
    const DrawCommand& now = commands_[i];
    const DrawCommand& then = before.commands_[i];
    if (now == then) continue;
    if (now.index() != then.index()) return whole;
    const auto a = bounds(then), b = bounds(now);
    if (!a || !b) return whole;
    damage.kind = Damage::Kind::Area;
    damage.area = unite(damage.area, unite(*a, *b));
    // The old place and the new one of a moved thing may lie apart: each is drawn again.
    addPart(damage.parts, *a, kMaxParts);
    addPart(damage.parts, *b, kMaxParts);
  }
  return damage;
}

}  // namespace qv::render
