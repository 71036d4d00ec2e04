/*
 * Flips a state on click; the graphic is switched before listeners run, so they see it already
 * matching the new state.
 */
#include "engine/ui/Toggle.h"

namespace qv::ui {

void Toggle::set(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  if (Graphic* g = graphic.get()) g->setEnabled(on_);
  if (notify) onValueChanged.invokeAs(describe("toggle"), on_);
}

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::onPointerClick(PointerEvent&) {
  if (isInteractable()) setIsOn(!on_);
}

}  // namespace qv::ui
