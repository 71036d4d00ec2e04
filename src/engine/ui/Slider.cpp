/*
 * Keeps a number inside a range and shows it through the fill and knob objects. Code and pointer
 * input both end in set, which constrains the value, stores it, updates the visuals and then
 * notifies if asked. Pointer positions become a fraction of the slider's rect before they become a
 * value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Rect.h"

namespace qv::ui {

float Slider::constrain(float v) const {
  // The bounds are ordered first because std::clamp needs low before high, and a range may be
  // given reversed, such as 10 to 0.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return whole_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
  const float c = constrain(v);
  // An unchanged value stops here, so a listener that sets the same value again does not cause a
  // loop.
  if (c == value_) return;
  value_ = c;
  updateVisuals();
  if (notify) onValueChanged.invokeAs(describe("slider"), value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::setRange(float minValue, float maxValue) {
  min_ = minValue;
  max_ = maxValue;
  set(value_, true);
  // Needed even when the value stayed the same: 5 is halfway in 0 to 10 but a quarter of 0 to 20.
  updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  set(value_, true);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::setNormalizedValue(float n) { setValue(lerp(min_, max_, std::clamp(n, 0.f, 1.f))); }

void Slider::updateVisuals() {
  if (!attached()) return;
  const float n = normalizedValue();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  auto axis = [vertical](Vec2 v) { return vertical ? v.y : v.x; };
  auto withAxis = [vertical](Vec3 v, float a) { (vertical ? v.y : v.x) = a; return v; };
  if (GameObject* fill = fillRect.get()) {
    Transform& t = fill->transform();
    if (Transform* area = t.parent()) {
      const Rect r = Rect::ofSize(area->size(), area->pivot());
      const float full = axis(r.max()) - axis(r.min());
      const float len = full * n;
      Vec2 size = t.size();
      (vertical ? size.y : size.x) = len;
      t.setSize(size);
      const float pivot = axis(t.pivot());
      // The fill's pivot is placed so that its edge stays on the start edge. With an area from
      // -100 to 100, a value of 0.25 and pivot 0.5, the length is 50 and the position -75, or 75
      // when reversed.
      const float pos = reversed ? axis(r.max()) - (1 - pivot) * len : axis(r.min()) + pivot * len;
      t.setLocalPosition(withAxis(t.localPosition(), pos));
    }
  }
  if (GameObject* knob = knobRect.get()) {
    Transform& t = knob->transform();
    if (Transform* area = t.parent()) {
      const Rect r = Rect::ofSize(area->size(), area->pivot());
      const float k = reversed ? 1 - n : n;
      t.setLocalPosition(withAxis(t.localPosition(), lerp(axis(r.min()), axis(r.max()), k)));
    }
  }
}

void Slider::setFromPointer(const PointerEvent& e) {
  if (!isInteractable()) return;
  // The pointer is measured in the slider's own rect, not the fill's or knob's parent, and a press
  // jumps straight to that point.
  const auto local = Canvas::screenToLocal(transform(), e.position, EventSystem::current().screenSize());
  if (!local) return;
  const Rect r = Rect::ofSize(transform().size(), transform().pivot());
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const float len = vertical ? r.height : r.width;
  if (len <= 0) return;
  float n = vertical ? (local->y - r.y) / len : (local->x - r.x) / len;
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEvent& e) {
  Selectable::onPointerDown(e);
  setFromPointer(e);
}

void Slider::onDrag(PointerEvent& e) { setFromPointer(e); }

void Slider::remapRefs(const CloneMap& map) {
  Selectable::remapRefs(map);
  fillRect.remap(map);
  knobRect.remap(map);
  onValueChanged.remap(map);
}

}  // namespace qv::ui
