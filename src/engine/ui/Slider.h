#pragma once
// A value between minValue and maxValue, set by code or by pressing and dragging along the
// slider's rect. The fill object is sized to the value over its parent's rect (a bar growing from
// the direction's start edge); the knob object, if any, is placed at the value.
//
//   auto& volume = obj.addComponent<qv::ui::Slider>();
//   volume.setRange(0, 10); volume.wholeNumbers = true;
//   volume.onValueChanged.addBinding(settings, "", "SetVolume");   // gets the value
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace qv::ui {

class Slider : public ComponentOf<Slider, Selectable>, public DragHandler, public BindsOperations {
 public:
  enum class Direction : unsigned char { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  Ref<GameObject> fillRect;
  Ref<GameObject> knobRect;
  UiEvent<float> onValueChanged;  // after each change of the value, with the new value

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float minValue, float maxValue);  // keeps the value inside (notifies if it moved)
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool on);

  float value() const { return value_; }
  // Clamped to the range and rounded with wholeNumbers; notifies only when the value changed.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void setNormalizedValue(float n);

  void onPointerDown(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void remapRefs(const CloneMap& map) override;
  void boundOperations(std::vector<Binding>& out) const override { onValueChanged.boundOperations("onValueChanged", out); }

  // Sizes the fill and places the knob for the current value.
  void updateVisuals();

 private:
  float constrain(float v) const;
  void set(float v, bool notify);
  void setFromPointer(const PointerEvent& e);

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace qv::ui
