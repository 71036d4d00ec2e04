#pragma once
// The sandbox's immediate-mode GUI: every frame's onGUI draws a Gui::button over the rect of a
// placeholder object (so it sits inside its panel on any screen size) and a Gui::label under it.
// Each click of the button counts in a canvas text.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace qv::app {

class SandboxGui : public Script<SandboxGui> {
 public:
  static constexpr const char* kButtonLabel = "GUI Button";

  Ref<GameObject> buttonSpot;  // the button covers this object's rect
  Ref<GameObject> labelSpot;   // the label fills this one's
  Ref<ui::Text> clicksText;    // "GUI clicks: 2"
  Color labelColor = Color::black();

  int clicks() const { return clicks_; }
  void onGUI() override;

  // The screen rect (pixels, origin top-left, y down) of a UI object; empty when it has no place
  // on screen.
  static ui::Rect screenRectOf(const GameObject& object);

 private:
  int clicks_ = 0;
};

}  // namespace qv::app
