#pragma once
// An immediate-mode GUI for debug panels and quick tools, called from Behaviour::onGUI:
//
//   void onGUI() override {
//     if (qv::ui::Gui::button({20, 20, 300, 90}, "Skip level")) skip();
//   }
//
// Rects are screen pixels, origin top-left, y down. Each call records a draw command for this
// frame; the renderer draws the frame's commands in FramePhase::Gui, above every canvas. A button
// returns true in the frame whose Input phase saw a release inside its rect of a press that also
// began inside it (so a click fed before a tick is reported during that tick).
// Commands are cleared at the start of each frame's Input phase.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"

namespace qv::ui {

struct GuiCommand {
  enum class Kind : unsigned char { Button, Label };
  Kind kind = Kind::Label;
  Rect rect;
  std::string text;
  bool held = false;  // a button with a pointer pressed on it (drawn darker)
  Color color = Color::white();  // the GUI colour when the call was made (alpha 0: invisible)
};

class Gui {
 public:
  static bool button(const Rect& rect, std::string_view label);
  static void label(const Rect& rect, std::string_view text);
  // The current world's commands of this frame, in call order.
  static const std::vector<GuiCommand>& commands();
  // The tint of the controls drawn after this call, as a GUI colour state (white by default; a
  // transparent colour makes invisible hot spots). Reset to white at the start of each frame.
  static void setColor(Color color);
  static Color color();
};

}  // namespace qv::ui
