/*
 * Pointer clicks and direct calls share one path, so the interactable check guards both.
 */
#include "engine/ui/Button.h"

namespace qv::ui {

void Button::onPointerClick(PointerEvent&) { press(); }

void Button::press() {
  if (!isInteractable()) return;
  onClick.invokeAs(describe("button"));
}

}  // namespace qv::ui
