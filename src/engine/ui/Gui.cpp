#include "engine/ui/Gui.h"

#include "engine/ui/EventSystem.h"

namespace qv::ui {

namespace {
Color guiColor = Color::white();
uint64_t guiColorFrame = 0;

// The colour state lasts one frame, as the commands do.
Color currentColor() {
  World* w = World::currentOrNull();
  const uint64_t frame = w ? w->time().frameCount : 0;
  if (frame != guiColorFrame) {
    guiColorFrame = frame;
    guiColor = Color::white();
  }
  return guiColor;
}
}  // namespace

void Gui::setColor(Color color) {
  // Called for its side effect: it marks the frame as seen, or the next read would reset the new
  // colour to white.
  currentColor();
  guiColor = color;
}

Color Gui::color() { return currentColor(); }

bool Gui::button(const Rect& rect, std::string_view label) {
  EventSystem& es = EventSystem::current();
  bool clicked = false, held = false;
  for (const PointerRecord& r : es.input().frameEvents()) {
    if (r.phase == PointerPhase::Up && rect.contains(r.pressPosition) && rect.contains(r.position)) clicked = true;
  }
  for (const Touch& t : es.input().touches()) {
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled && rect.contains(t.position)) held = true;
  }
  es.guiCommands().push_back({GuiCommand::Kind::Button, rect, std::string(label), held, currentColor()});
  return clicked;
}

void Gui::label(const Rect& rect, std::string_view text) {
  EventSystem::current().guiCommands().push_back({GuiCommand::Kind::Label, rect, std::string(text), false, currentColor()});
}

const std::vector<GuiCommand>& Gui::commands() { return EventSystem::current().guiCommands(); }

}  // namespace qv::ui
