#pragma once
// An axis-aligned rectangle: x, y is the corner with the smallest coordinates.
#include "engine/core/Math.h"

namespace qv::ui {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside.
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;

  // The rectangle of a UI transform in its own local space: size placed around the pivot.
  static Rect ofSize(Vec2 size, Vec2 pivot) { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

}  // namespace qv::ui
