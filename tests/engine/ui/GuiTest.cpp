/*
 * Checks an immediate-mode button. The panel issues its label and button calls again in each
 * frame, and the test reads the recorded commands and the click count in between. Pointer events
 * fed between frames change nothing until the next frame runs the button call.
 */
#include "UiFixture.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/Gui.h"

namespace qv::ui::test {
namespace {

struct DebugPanel : Script<DebugPanel> {
  int skips = 0;
  void onGUI() override {
    Gui::label({20, 20, 300, 40}, "Debug");
    if (Gui::button({20, 100, 300, 90}, "Skip")) ++skips;
  }
};

using GuiTest = UiFixture;

TEST_F(GuiTest, ButtonReportsAClickInsideItsRect) {
  DebugPanel& panel = world.create("Debug").addComponent<DebugPanel>();
  frame();
  ASSERT_EQ(Gui::commands().size(), 2u) << "one command per call this frame";
  EXPECT_EQ(Gui::commands()[1].kind, GuiCommand::Kind::Button);
  EXPECT_EQ(Gui::commands()[1].text, "Skip");
  EXPECT_EQ(Gui::commands()[1].rect, (Rect{20, 100, 300, 90}));

  Input::feedPointerDown({100, 150});
  Input::feedPointerUp({110, 160});
  EXPECT_EQ(panel.skips, 0);
  frame();
  EXPECT_EQ(panel.skips, 1) << "in the frame after the click";
  frame();
  EXPECT_EQ(panel.skips, 1);
  EXPECT_EQ(Gui::commands().size(), 2u) << "commands are cleared each frame";

  Input::feedPointerDown({100, 150});
  frame();
  EXPECT_TRUE(Gui::commands()[1].held);
  Input::feedPointerUp({100, 400});
  frame();
  // The reverse of the drag before it: the press is at y 400, outside the button's span of 100 to
  // 190, and only the release is inside.
  Input::feedPointerDown({100, 400});
  Input::feedPointerUp({100, 150});
  frame();
  EXPECT_EQ(panel.skips, 1) << "press and release must both be inside";
}

}  // namespace
}  // namespace qv::ui::test
