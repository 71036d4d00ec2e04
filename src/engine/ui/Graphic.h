#pragma once
// Base of everything a canvas draws (Image, Text, RawImage): a colour and whether it catches
// pointer presses. A Graphic is drawn over its object's rect (Transform size and pivot) and only
// inside a canvas (Canvas.h). Disabling it hides it and stops it catching presses.
#include <optional>

#include "engine/animation/AnimatedProperties.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace qv::ui {

class Canvas;

class Graphic : public Behaviour, public AnimatedProperties {
 public:
  Color color = Color::white();
  bool raycastTarget = true;  // false: presses pass through to what lies below

  Canvas* canvas() const;
  // The object's rect in its local space.
  Rect localRect() const;
  // True when the screen point lies inside the rect and inside every RectMask above it.
  bool containsScreenPoint(Vec2 screenPx, Vec2 screenSize) const;

  // Colour tracks of animation clips land here.
  void setAnimatedColor(Color c) override { color = c; }
};

}  // namespace qv::ui
