#pragma once
// How a canvas's reference units map to screen pixels: the layout is authored on a reference
// resolution (1080 x 1920, portrait) and scaled to the screen by matching its width, its height,
// or a blend of both (in log space, so that halving one side and doubling the other cancel out).
//
// Reference coordinates: origin at the canvas centre, x right, y up, one unit = one reference
// pixel. Screen coordinates: origin top-left, y down, in pixels. On a 540 x 960 screen every
// reference unit is half a pixel; on a wider screen matched by height the canvas grows sideways.
//
// Also usable as a plain value: `qv::ui::CanvasScaler model; model.scaleFactor({720, 1280});`
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace qv::ui {

class CanvasScaler : public ComponentOf<CanvasScaler> {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;  // 0: match the width, 1: match the height

  // Screen pixels per reference unit.
  float scaleFactor(Vec2 screenSize) const;
  // The canvas's size in reference units on that screen (the screen divided by the scale).
  Vec2 canvasSize(Vec2 screenSize) const;
  Vec2 screenToReference(Vec2 screenPx, Vec2 screenSize) const;
  Vec2 referenceToScreen(Vec2 reference, Vec2 screenSize) const;
};

}  // namespace qv::ui
