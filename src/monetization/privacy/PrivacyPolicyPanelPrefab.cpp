#include "monetization/privacy/PrivacyPolicyPanelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/core/PrefabLibrary.h"
#include "monetization/privacy/EventSystemEnabler.h"
#include "monetization/privacy/PrivacyPolicyPanel.h"

namespace qv {
namespace {

GameObject& box(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, Color color) {
  GameObject& o = world.create(name, &parent);
  o.transform().setLocalPosition({position.x, position.y, 0});
  o.transform().setSize(size);
  o.addComponent<ui::Image>().color = color;
  return o;
}

ui::Text& label(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, std::string text,
                int fontSize) {
  GameObject& o = world.create(name, &parent);
  o.transform().setLocalPosition({position.x, position.y, 0});
  o.transform().setSize(size);
  auto& t = o.addComponent<ui::Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.raycastTarget = false;
  return t;
}

void button(World& world, GameObject& parent, GameObject& panel, const char* name, Vec2 position, const char* caption,
            const char* operation, Color color) {
  GameObject& b = box(world, parent, name, position, {640, 150}, color);
  b.addComponent<ui::Button>().onClick.addBinding(panel, "PrivacyPolicyPanel", operation);
  label(world, b, "Text", {0, 0}, {640, 150}, caption, 52).color = Color::white();
}

}  // namespace

GameObject& PrivacyPolicyPanelPrefab::Build(World& world) {
  GameObject& root = world.create("PrivacyPolicyPanel");
  auto& canvas = root.addComponent<ui::Canvas>();
  canvas.sortingOrder = 1000;
  root.addComponent<EventSystemEnabler>();
  root.addComponent<PrivacyPolicyPanel>().m_Canvas = &canvas;

  box(world, root, "Dim", {0, 0}, {1080, 1920}, {0, 0, 0, 0.6f});
  GameObject& window = box(world, root, "Window", {0, 0}, {920, 1180}, Color::white());
  label(world, window, "Title", {0, 470}, {820, 120}, "Privacy Policy", 64).bold = true;
  label(world, window, "Body", {0, 120}, {820, 520},
        "We use your data to show ads and to improve the game. Please read and accept our Privacy Policy "
        "to continue.",
        44);
  button(world, window, root, "AcceptButton", {0, -260}, "Accept", "Accept", Color::rgb(0x3BAA5C));
  button(world, window, root, "LinkButton", {0, -440}, "Privacy Policy", "VisitLink", Color::rgb(0x4A6FD8));
  return root;
}

void PrivacyPolicyPanelPrefab::Register() { PrefabLibrary::Register(kPath, Build); }

}  // namespace qv
