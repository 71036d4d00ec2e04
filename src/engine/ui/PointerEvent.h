#pragma once
// Pointer events as the event system (EventSystem.h) delivers them, and the interfaces a
// component implements to receive them. Each event goes to the nearest object, from the one under
// the pointer up through its parents, that has an enabled component implementing the interface.
//
// Order for one press: down; then, once the pointer moved past the drag threshold, begin-drag
// and drag (one per move); at release: up, click (only when released over the object that took
// the press, and no other object took over the press by dragging), end-drag.
#include "engine/core/Math.h"

namespace qv {
class GameObject;
}

namespace qv::ui {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position{};           // screen px, origin top-left, y down
  Vec2 delta{};              // screen px since this pointer's previous event
  Vec2 pressPosition{};      // screen px where the pointer went down
  Vec2 referencePosition{};  // in the receiver's canvas: reference units, origin centre, y up
  Vec2 referenceDelta{};     // reference units, y up
  GameObject* pointerPress = nullptr;  // the object that took the press
  GameObject* pointerEnter = nullptr;  // the object under the pointer (the hit graphic's)
  GameObject* pointerDrag = nullptr;   // the object being dragged
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEvent& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerEvent& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerEvent& e) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEvent& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerEvent& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(PointerEvent& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(PointerEvent& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(PointerEvent& e) = 0;
};

}  // namespace qv::ui
