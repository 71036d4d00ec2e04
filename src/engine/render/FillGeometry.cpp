#include "engine/render/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::render {
namespace {

using Method = ui::Image::FillMethod;
constexpr float kPi = std::numbers::pi_v<float>;

// Where a ray from `c` at `angle` (radians) leaves the unit square.
Vec2 boundary(Vec2 c, float angle) {
  const float dx = std::cos(angle), dy = std::sin(angle);
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -c.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -c.y / dy);
  if (t > 1e8f) t = 0;
  return {std::clamp(c.x + dx * t, 0.f, 1.f), std::clamp(c.y + dy * t, 0.f, 1.f)};
}

struct Sweep {
  Vec2 centre;
  float start;  // degrees, 0 = +x, counter-clockwise positive
  float total;  // degrees the full fill covers
};

Sweep sweepFor(Method method, int origin) {
  switch (method) {
    case Method::Radial90: {
      static const Sweep s[4] = {{{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
      return s[std::clamp(origin, 0, 3)];
    }
    case Method::Radial180: {
      static const Sweep s[4] = {{{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, -90, 180}};
      return s[std::clamp(origin, 0, 3)];
    }
    default: {
      static const Sweep s[4] = {{{0.5f, 0.5f}, -90, 360}, {{0.5f, 0.5f}, 0, 360}, {{0.5f, 0.5f}, 90, 360},
                                 {{0.5f, 0.5f}, 180, 360}};
      return s[std::clamp(origin, 0, 3)];
    }
  }
}

}  // namespace

std::vector<Vec2> fillPolygon(Method method, int origin, bool clockwise, float amount) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0) return {};
  if (method == Method::Horizontal) {
    const float x0 = origin == 1 ? 1 - amount : 0, x1 = origin == 1 ? 1 : amount;
    return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
  }
  if (method == Method::Vertical) {
    const float y0 = origin == 1 ? 1 - amount : 0, y1 = origin == 1 ? 1 : amount;
    return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
  }
  const Sweep sw = sweepFor(method, origin);
  // Clockwise sweeps run from the origin towards decreasing angles. A counter-clockwise radial 90
  // or 180 starts from the far end of its arc; a full circle starts at its origin either way.
  float from = sw.start;
  float dir = -1;
  if (!clockwise) {
    dir = 1;
    if (method != Method::Radial360) from = sw.start - sw.total;
  }
  const float span = sw.total * amount;
  std::vector<float> angles{0, span};
  // Corners of the square crossed by the sweep make the exact outline.
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Vec2& k : corners) {
    if (k == sw.centre) continue;
    const float a = std::atan2(k.y - sw.centre.y, k.x - sw.centre.x) * 180 / kPi;
    for (int turn = -2; turn <= 2; ++turn) {
      const float rel = (a + turn * 360.f - from) * dir;
      if (rel > 0 && rel < span) angles.push_back(rel);
    }
  }
  std::sort(angles.begin(), angles.end());
  std::vector<Vec2> poly{sw.centre};
  for (float rel : angles) poly.push_back(boundary(sw.centre, (from + dir * rel) * kPi / 180));
  return poly;
}

std::vector<Vec2> clipToBox(const std::vector<Vec2>& polygon, Vec2 lo, Vec2 hi) {
  std::vector<Vec2> out = polygon;
  // Each edge of the box: keep the side where inside(p) holds.
  auto clip = [&out](auto inside, auto cross) {
    std::vector<Vec2> in;
    in.swap(out);
    for (size_t i = 0; i < in.size(); ++i) {
      const Vec2 a = in[i], b = in[(i + 1) % in.size()];
      const bool ia = inside(a), ib = inside(b);
      if (ia) out.push_back(a);
      if (ia != ib) out.push_back(cross(a, b));
    }
  };
  auto atX = [](Vec2 a, Vec2 b, float x) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  auto atY = [](Vec2 a, Vec2 b, float y) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  clip([&](Vec2 p) { return p.x >= lo.x; }, [&](Vec2 a, Vec2 b) { return atX(a, b, lo.x); });
  clip([&](Vec2 p) { return p.x <= hi.x; }, [&](Vec2 a, Vec2 b) { return atX(a, b, hi.x); });
  clip([&](Vec2 p) { return p.y >= lo.y; }, [&](Vec2 a, Vec2 b) { return atY(a, b, lo.y); });
  clip([&](Vec2 p) { return p.y <= hi.y; }, [&](Vec2 a, Vec2 b) { return atY(a, b, hi.y); });
  return out;
}

}  // namespace qv::render
