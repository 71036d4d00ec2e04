/*
 * Finds the screen rects of two placeholder objects on each onGUI call and draws the
 * immediate-mode controls there. A placeholder that is unset or has no screen rect is skipped.
 */
#include "app/SandboxGui.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gui.h"

namespace qv::app {

ui::Rect SandboxGui::screenRectOf(const GameObject& object) {
  const Transform& t = object.transform();
  const ui::Rect local = ui::Rect::ofSize(t.size(), t.pivot());
  const Vec2 screen = ui::EventSystem::current().screenSize();
  const auto a = ui::Canvas::localToScreen(t, local.min(), screen);
  const auto b = ui::Canvas::localToScreen(t, local.max(), screen);
  // An empty rect has no width, which is what onGUI tests before drawing.
  if (!a || !b) return {};
  // Local y runs up and screen y down, so the local minimum is not the top-left corner on screen;
  // sorting both axes keeps width and height positive.
  const float x0 = std::min(a->x, b->x), y0 = std::min(a->y, b->y);
  return {x0, y0, std::max(a->x, b->x) - x0, std::max(a->y, b->y) - y0};
}

void SandboxGui::onGUI() {
  if (GameObject* spot = buttonSpot.get()) {
    const ui::Rect r = screenRectOf(*spot);
    if (r.width > 0 && ui::Gui::button(r, kButtonLabel)) {
      ++clicks_;
      if (ui::Text* t = clicksText.get()) t->text = "GUI clicks: " + std::to_string(clicks_);
    }
  }
  if (GameObject* spot = labelSpot.get()) {
    const ui::Rect r = screenRectOf(*spot);
    if (r.width > 0) {
      // The GUI colour is shared state, so it is put back for whatever draws next.
      const Color previous = ui::Gui::color();
      ui::Gui::setColor(labelColor);
      ui::Gui::label(r, "Gui::label, redrawn every frame");
      ui::Gui::setColor(previous);
    }
  }
}

}  // namespace qv::app
