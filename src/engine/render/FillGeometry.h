#pragma once
// The visible part of a filled image as a polygon in the unit square (x right, y up, 0..1),
// fanned around its first point. Horizontal and vertical fills give a rectangle; radial fills a
// sweep about a corner, an edge's middle or the centre (see ui/Image.h for the origins).
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace qv::render {

std::vector<Vec2> fillPolygon(ui::Image::FillMethod method, int origin, bool clockwise, float amount);
// The part of a convex polygon inside the axis-aligned box [lo, hi] (Sutherland-Hodgman).
std::vector<Vec2> clipToBox(const std::vector<Vec2>& polygon, Vec2 lo, Vec2 hi);

}  // namespace qv::render
