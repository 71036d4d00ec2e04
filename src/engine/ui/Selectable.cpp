#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace qv::ui {

void Selectable::remapRefs(const CloneMap& map) { targetGraphic.remap(map); }

void Selectable::onPointerDown(PointerEvent&) {
  if (!isInteractable()) return;
  pressed_ = true;
  EventSystem::current().setSelectedGameObject(&gameObject());
}

// Clears without an interactable check, so a control switched off mid-press is still released.
void Selectable::onPointerUp(PointerEvent&) { pressed_ = false; }

std::string Selectable::describe(std::string_view kind) const {
  return std::string(kind) + " \"" + (attached() ? gameObject().name() : std::string()) + "\"";
}

}  // namespace qv::ui
