#include "engine/ui/Gui.h"

#include "engine/ui/EventSystem.h"

namespace qv::ui {

bool Gui::button(const Rect& rect, std::string_view label) {
  EventSystem& es = EventSystem::current();
  bool clicked = false, held = false;
  for (const PointerRecord& r : es.input().frameEvents()) {
    if (r.phase == PointerPhase::Up && rect.contains(r.pressPosition) && rect.contains(r.position)) clicked = true;
  }
  for (const Touch& t : es.input().touches()) {
    if (t.phase != TouchPhase::Ended && rect.contains(t.position)) held = true;
  }
  es.guiCommands().push_back({GuiCommand::Kind::Button, rect, std::string(label), held});
  return clicked;
}

void Gui::label(const Rect& rect, std::string_view text) {
  EventSystem::current().guiCommands().push_back({GuiCommand::Kind::Label, rect, std::string(text), false});
}

const std::vector<GuiCommand>& Gui::commands() { return EventSystem::current().guiCommands(); }

}  // namespace qv::ui
