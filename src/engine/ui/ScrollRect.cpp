/*
 * Scrolls by moving the content's local position, one axis at a time (0 is x, 1 is y). Both axes
 * are reduced to the start and size of view and content in the viewport's space, and clamping,
 * normalized positions and dragging build on those numbers. A drag records its start, and each
 * move is then worked out from that start.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace qv::ui {

GameObject* ScrollRect::view() const {
  GameObject* v = viewport.get();
  return v ? v : (attached() ? &gameObject() : nullptr);
}

bool ScrollRect::axis(int i, Axis& out) const {
  GameObject* c = content.get();
  GameObject* v = view();
  if (!c || !v) return false;
  const Transform& ct = c->transform();
  const Rect vr = Rect::ofSize(v->transform().size(), v->transform().pivot());
  const Rect cr = Rect::ofSize(ct.size(), ct.pivot());
  // Content corners in the viewport's space (content is the viewport's child).
  const float scale = i == 0 ? ct.localScale().x : ct.localScale().y;
  const float pos = i == 0 ? ct.localPosition().x : ct.localPosition().y;
  out.viewMin = i == 0 ? vr.x : vr.y;
  out.viewSize = i == 0 ? vr.width : vr.height;
  // The pivot offset is scaled with the content, while its position already is in viewport units.
  out.contentMin = pos + (i == 0 ? cr.x : cr.y) * scale;
  out.contentSize = (i == 0 ? cr.width : cr.height) * scale;
  return true;
}

void ScrollRect::moveContentMin(int i, float contentMin) {
  Axis a;
  if (!axis(i, a)) return;
  Transform& ct = content.get()->transform();
  Vec3 p = ct.localPosition();
  (i == 0 ? p.x : p.y) += contentMin - a.contentMin;
  // The content's start edge moves one for one with its position, so adding the difference works
  // for any pivot or scale.
  ct.setLocalPosition(p);
}

void ScrollRect::clampContent() {
  for (int i = 0; i < 2; ++i) {
    Axis a;
    if (!axis(i, a)) return;
    float target;
    // For a view from -50 of size 100 and content of size 300, the start edge may lie between -250
    // (end edges meet) and -50 (start edges meet).
    if (a.contentSize > a.viewSize) {
      target = std::clamp(a.contentMin, a.viewMin + a.viewSize - a.contentSize, a.viewMin);
    } else {
      const Transform& ct = content.get()->transform();
      const float pivot = i == 0 ? ct.pivot().x : ct.pivot().y;
      target = a.viewMin + (a.viewSize - a.contentSize) * pivot;
    }
    if (target != a.contentMin) moveContentMin(i, target);
  }
}

Vec2 ScrollRect::normalizedPosition() const {
  float n[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    Axis a;
    if (!axis(i, a)) return {};
    const float range = a.contentSize - a.viewSize;
    // In that example a start edge of -250 gives 200 / 200 = 1. Content that fits has no range to
    // divide by.
    n[i] = range > 0 ? (a.viewMin - a.contentMin) / range : (a.viewMin > a.contentMin ? 1.f : 0.f);
  }
  return {n[0], n[1]};
}

void ScrollRect::setAxis(int i, float n) {
  Axis a;
  if (!axis(i, a)) return;
  const float range = a.contentSize - a.viewSize;
  // Content that fits cannot scroll; clampContent places it by its pivot.
  if (range <= 0) return;
  moveContentMin(i, a.viewMin - std::clamp(n, 0.f, 1.f) * range);
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
  setAxis(0, n.x);
  setAxis(1, n.y);
}

bool ScrollRect::pointerLocal(Vec2 screenPx, Vec2& out) const {
  GameObject* v = view();
  if (!v) return false;
  const auto local = Canvas::screenToLocal(v->transform(), screenPx, EventSystem::current().screenSize());
  if (!local) return false;
  out = *local;
  return true;
}

void ScrollRect::onBeginDrag(PointerEvent& e) {
  // From the press point: the content follows the finger from where it touched down.
  if (!content.get() || !pointerLocal(e.pressPosition, pointerStart_)) return;
  contentStart_ = content.get()->transform().localPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEvent& e) {
  Vec2 now;
  GameObject* c = content.get();
  if (!dragging_ || !c || !pointerLocal(e.position, now)) return;
  // Starting from the recorded position, not the last clamped one, keeps the content under the
  // finger when it returns from beyond an edge. A disabled axis keeps its current position.
  Vec3 p = contentStart_;
  if (horizontal) p.x += now.x - pointerStart_.x;
  if (vertical) p.y += now.y - pointerStart_.y;
  if (!horizontal) p.x = c->transform().localPosition().x;
  if (!vertical) p.y = c->transform().localPosition().y;
  c->transform().setLocalPosition(p);
  clampContent();
}

void ScrollRect::onEndDrag(PointerEvent&) { dragging_ = false; }

}  // namespace qv::ui
