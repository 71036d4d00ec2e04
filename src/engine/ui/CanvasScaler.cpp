/*
 * Blends the width and height ratios into one scale and converts points with it, flipping y
 * because screen y runs down.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace qv::ui {

float CanvasScaler::scaleFactor(Vec2 screen) const {
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // On a 1080 x 960 screen at match 0.5 the logs are 0 and -1, the blend is -0.5 and the scale
  // about 0.707.
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  const float logW = std::log2(screen.x / referenceResolution.x);
  const float logH = std::log2(screen.y / referenceResolution.y);
  return std::exp2(lerp(logW, logH, match));
}

Vec2 CanvasScaler::canvasSize(Vec2 screen) const {
  const float s = scaleFactor(screen);
  return {screen.x / s, screen.y / s};
}

Vec2 CanvasScaler::screenToReference(Vec2 px, Vec2 screen) const {
  const float s = scaleFactor(screen);
  return {(px.x - screen.x * 0.5f) / s, (screen.y * 0.5f - px.y) / s};
}

Vec2 CanvasScaler::referenceToScreen(Vec2 r, Vec2 screen) const {
  const float s = scaleFactor(screen);
  return {screen.x * 0.5f + r.x * s, screen.y * 0.5f - r.y * s};
}

}  // namespace qv::ui
