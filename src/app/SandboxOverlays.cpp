// The sandbox's overlay panels: a toast through the platform overlay, the immediate-mode GUI.
#include "app/Sandbox.h"
#include "app/SandboxCounter.h"
#include "app/SandboxGui.h"
#include "app/SandboxPanels.h"
#include "sdk/android/Activity.h"
#include "sdk/android/Toast.h"

namespace qv::app::sandbox {

using namespace scenes;

// One click does two separate things: the binding raises the count and the listener shows the
// toast. The number is therefore a count of clicks, whatever the overlay does with the toast.
void buildToast(World& world, GameObject& body, Vec2 size) {
  auto& counter = body.addComponent<SandboxCounter>();
  counter.prefix = "Toasts shown: ";
  counter.label = &label(
      world, body,
      {.name = "Toasts", .position = {0, -size.y / 2 + 20}, .size = {size.x, 40}, .fontSize = 28, .color = kInk});
  // Writes "Toasts shown: 0", as the label is created without text.
  counter.show();

  ui::Button& show = button(world, body,
                            {.name = "Show Toast",
                             .position = {0, 30},
                             .size = {320, 84},
                             .sprite = "UI/Button/Blue",
                             .caption = "Show Toast",
                             .fontSize = 34,
                             .captionOffset = {0, 4}});
  show.onClick.addBinding(body, "SandboxCounter", "Count");
  // The activity is looked up at the click, not while the scene is built. The listener captures
  // nothing, so it holds no scene object.
  show.onClick.addListener([] {
    android::Toast::makeText(android::Activity::current(), kSandboxToast, android::Toast::LENGTH_SHORT).show();
  });
}

// The two spots are objects with a place and a size but no graphic; SandboxGui draws over their
// rects. Moving or resizing a spot moves the control with it.
void buildGui(World& world, GameObject& body, Vec2 size) {
  GameObject& buttonSpot = world.create("Button Spot", &body);
  buttonSpot.transform().setLocalPosition({0, 40, 0});
  buttonSpot.transform().setSize({320, 76});
  GameObject& labelSpot = world.create("Label Spot", &body);
  labelSpot.transform().setLocalPosition({0, -18, 0});
  labelSpot.transform().setSize({size.x - 60, 36});

  auto& gui = body.addComponent<SandboxGui>();
  gui.buttonSpot = &buttonSpot;
  gui.labelSpot = &labelSpot;
  gui.labelColor = kInk;
  // SandboxGui writes this text only on a click, so the zero is spelled out here and its wording
  // must match the one used there.
  gui.clicksText = &label(world, body,
                          {.name = "Clicks",
                           .position = {0, -size.y / 2 + 20},
                           .size = {size.x, 40},
                           .text = "GUI clicks: 0",
                           .fontSize = 28,
                           .color = kInk});
}

}  // namespace qv::app::sandbox
