/*
 * Builds pieces that several scenes reuse: a restyled popup, the title logo, the exit question and
 * the offline banner. The exit question is itself made with panelPopup. Both services keep their
 * controlling component on an object of its own beside the panel or banner it controls, and link
 * the two by pointer.
 */
#include "content/scenes/SceneServices.h"

#include "content/ContentPalette.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/flow/CheckingConnections.h"
#include "game/flow/ComponentOff.h"
#include "game/flow/exitScript.h"

namespace qv {

using namespace scenes;

using namespace palette;

// Relies on popup() giving the root a child named "Window" with an Image; neither lookup is
// checked, so renaming that child would break this at once.
GameObject& panelPopup(World& world, GameObject& parent, const PopupDef& def) {
  GameObject& dim = popup(world, parent, def);
  auto* window = dim.transform().find("Window")->gameObject().getComponent<ui::Image>();
  window->sprite = Resources::sprite("UI/Window");
  window->color = Color::white();  // the panel's own cream and rim
  return dim;
}

// Both `art` and `title` are only object names. The sprite and the visible words are the same for
// every caller.
GameObject& titleLogo(World& world, GameObject& parent, const char* art, const char* title, float y) {
  GameObject& logo = box(world, parent, {.name = art, .position = {0, y}, .size = {1000, 438}, .sprite = "UI/Logo", .raycastTarget = false}).gameObject();
  label(world, logo, {.name = title, .position = {0, -44}, .size = {760, 110}, .text = "Princess Dress Up", .fontSize = type::kTitle, .color = Color::white(), .bold = true});
  return logo;
}

void addExitPanel(World& world, GameObject& canvas) {
  GameObject& panel = panelPopup(world, canvas, {.name = "ExitPanel", .size = {860, 560}});
  GameObject& window = panel.transform().find("Window")->gameObject();
  label(world, window, {.name = "Question", .position = {0, 120}, .size = {780, 160}, .text = "Leave the game?", .fontSize = type::kTitle, .color = kPlum, .bold = true});
  // Kept outside the panel, so this object's own active state does not follow the panel's.
  GameObject& exitObject = world.create("Exit", &canvas);
  exitObject.addComponent<exitScript>().ExitPanel = &panel;
  button(world, window, {.name = "Yes", .position = {-190, -140}, .size = {340, 150}, .sprite = "UI/Button/Purple", .caption = "Yes", .fontSize = type::kButton})
      .onClick.addBinding(exitObject, "exitScript", "ExitApplication");
  ui::Button& no = button(world, window, {.name = "No", .position = {190, -140}, .size = {340, 150}, .sprite = "UI/Button/Pink", .caption = "No", .fontSize = type::kButton});
  // The component sits on the "No" button itself, which is why the binding below targets the
  // button's object and not "Exit".
  no.gameObject().addComponent<ComponentOff>().Obj = &panel;
  no.onClick.addBinding(no.gameObject(), "ComponentOff", "LowDeviceCheck");
}

void addInternetNotice(World& world, GameObject& canvas) {
  ui::Image& banner = box(world, canvas, {.name = "NoInternet", .position = {0, 700}, .size = {1000, 110}, .color = Color::rgb(0xE53935), .raycastTarget = false});
  label(world, banner.gameObject(), {.name = "Text", .size = {960, 90}, .text = "No internet connection", .fontSize = type::kButton, .color = Color::white(), .bold = true});
  // Starts hidden. The checker goes on a separate object because one placed on the banner would be
  // switched off together with it.
  banner.gameObject().setActive(false);
  world.create("InternetCheck", &canvas).addComponent<CheckingConnections>().obj = &banner.gameObject();
}

}  // namespace qv
