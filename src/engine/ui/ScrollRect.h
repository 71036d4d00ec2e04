#pragma once
// A scroll view: dragging anywhere on it moves its content inside the viewport, along the enabled
// axes, never past the content's edges (a content smaller than the viewport stays where its pivot
// puts it: pivot 0 at the viewport's start edge, 1 at its end edge).
//
// Layout: content is a child of the viewport (the viewport defaults to this object; give it a
// RectMask so entries scrolled out of view cannot be pressed). Positions are in the viewport's
// local space.
//
// normalizedPosition: x 0 shows the content's left edge, 1 its right edge; y 0 shows its bottom,
// 1 its top (a list starts at y 1).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Rect.h"

namespace qv::ui {

class ScrollRect : public ComponentOf<ScrollRect, Behaviour>,
                   public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  Ref<GameObject> content;
  Ref<GameObject> viewport;  // empty: this object
  bool horizontal = true;
  bool vertical = true;

  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 n);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float x) { setAxis(0, x); }
  void setVerticalNormalizedPosition(float y) { setAxis(1, y); }
  bool dragging() const { return dragging_; }

  // Moves the content back inside its bounds (also done after every drag step and each frame).
  void clampContent();

  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void onEndDrag(PointerEvent& e) override;
  void lateUpdate() override { if (!dragging_) clampContent(); }
  void remapRefs(const CloneMap& map) override {
    content.remap(map);
    viewport.remap(map);
  }

 private:
  struct Axis {
    float viewMin, viewSize, contentMin, contentSize;
  };
  GameObject* view() const;
  bool axis(int i, Axis& out) const;  // false without content or viewport
  void moveContentMin(int i, float contentMin);
  void setAxis(int i, float n);
  bool pointerLocal(Vec2 screenPx, Vec2& out) const;

  Vec2 pointerStart_{};
  Vec3 contentStart_{};
  bool dragging_ = false;
};

}  // namespace qv::ui
