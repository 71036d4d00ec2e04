#include "monetization/internet/InternetPanelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/configurations/ConfigurationLoader.h"
#include "monetization/configurations/MonetizationConfigurationsPath.h"
#include "monetization/core/PrefabLibrary.h"
#include "monetization/internet/InternetPanelObject.h"
#include "monetization/privacy/EventSystemEnabler.h"

namespace qv {
namespace {

GameObject& box(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, Color color) {
  GameObject& o = world.create(name, &parent);
  o.transform().setLocalPosition({position.x, position.y, 0});
  o.transform().setSize(size);
  o.addComponent<ui::Image>().color = color;
  return o;
}

ui::Text& label(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size, const char* text,
                int fontSize) {
  GameObject& o = world.create(name, &parent);
  o.transform().setLocalPosition({position.x, position.y, 0});
  o.transform().setSize(size);
  auto& t = o.addComponent<ui::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.raycastTarget = false;
  return t;
}

void button(World& world, GameObject& window, GameObject& panel, const char* name, float y, const char* caption,
            const char* operation, Color color) {
  GameObject& b = box(world, window, name, {0, y}, {640, 150}, color);
  b.addComponent<ui::Button>().onClick.addBinding(panel, "InternetPanelObject", operation);
  label(world, b, "Text", {0, 0}, {640, 150}, caption, 52).color = Color::white();
}

}  // namespace

GameObject& InternetPanelPrefab::Build(World& world) {
  GameObject& root = world.create("InternetPanel");
  root.addComponent<ui::Canvas>().sortingOrder = 1100;
  root.addComponent<EventSystemEnabler>();
  auto& panel = root.addComponent<InternetPanelObject>();
  panel.configuration = ConfigurationLoader::Load<InternetPanelConfiguration>(MonetizationConfigurationsPath::Internet);

  box(world, root, "Dim", {0, 0}, {1080, 1920}, {0, 0, 0, 0.7f});
  GameObject& window = box(world, root, "Window", {0, 0}, {920, 1000}, Color::white());
  label(world, window, "Title", {0, 380}, {820, 120}, "No Internet Connection", 64).bold = true;
  label(world, window, "Body", {0, 150}, {820, 300},
        "Please check your connection and try again. The game continues as soon as you are online.", 44);
  button(world, window, root, "RetryButton", -120, "Retry", "PanelRetryButton", Color::rgb(0x3BAA5C));
  button(world, window, root, "WifiButton", -310, "Wi-Fi Settings", "ShowToast", Color::rgb(0x4A6FD8));
  return root;
}

void InternetPanelPrefab::Register() { PrefabLibrary::Register(kPath, Build); }

}  // namespace qv
