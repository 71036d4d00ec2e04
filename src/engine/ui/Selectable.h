#pragma once
// Base of the controls a pointer operates (Button, Slider, Toggle). A press on an interactable
// control makes it the event system's selected control; a control that is not interactable (or is
// disabled, or on an inactive object) ignores presses but still covers what lies below it, as a
// greyed-out button does on screen.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace qv::ui {

class Graphic;

class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Interactable, enabled and on an active object.
  bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }
  // True between a press on this control and its release.
  bool isPressed() const { return pressed_; }

  // The graphic the renderer tints (with disabledColor when not interactable); empty: the
  // object's own Graphic.
  Ref<Graphic> targetGraphic;
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void onPointerDown(PointerEvent& e) override;
  void onPointerUp(PointerEvent& e) override;
  void onDisable() override { pressed_ = false; }
  void remapRefs(const CloneMap& map) override;

 protected:
  // "button \"Play\"": names the control in log lines.
  std::string describe(std::string_view kind) const;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace qv::ui
