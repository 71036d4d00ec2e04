/*
 * Assembles the no-connection panel in code, as UI objects under one canvas root, and lists the
 * builder in the prefab library under kPath. The panel script and its configuration go on the
 * root, while the shade, window, texts and buttons are plain children. A button press finds its
 * way back to the root's script through a binding made of a type name and an operation name.
 */
#include "monetization/internet/InternetPanelPrefab.h"

#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/Canvas.h"
#include "monetization/configurations/ConfigurationLoader.h"
#include "monetization/configurations/MonetizationConfigurationsPath.h"
#include "monetization/core/PrefabLibrary.h"
#include "monetization/internet/InternetPanelObject.h"
#include "monetization/privacy/EventSystemEnabler.h"

namespace qv {
using namespace scenes;

GameObject& InternetPanelPrefab::Build(World& world) {
  // The sorting order 1100 is higher than the 1000 of the privacy-policy panel, so this canvas
  // sorts above it when both are up.
  GameObject& root = canvas(world, "InternetPanel", 1100);
  root.addComponent<EventSystemEnabler>();
  auto& panel = root.addComponent<InternetPanelObject>();
  panel.configuration = ConfigurationLoader::Load<InternetPanelConfiguration>(MonetizationConfigurationsPath::Internet);

  box(world, root, {.name = "Dim", .size = {1080, 1920}, .color = {0, 0, 0, 0.7f}});
  GameObject& window = box(world, root, {.name = "Window", .size = {920, 1000}}).gameObject();
  label(world, window,
        {.name = "Title",
         .position = {0, 380},
         .size = {820, 120},
         .text = "No Internet Connection",
         .fontSize = 64,
         .bold = true});
  label(world, window,
        {.name = "Body",
         .position = {0, 150},
         .size = {820, 300},
         .text = "Please check your connection and try again. The game continues as soon as you are online.",
         .fontSize = 44});
  // Only what differs between the two buttons. Their y values are 190 apart and each is 150 high,
  // which leaves a gap of 40. The operations are plain text, so renaming one in the panel script
  // gives no compile error here.
  const struct {
    const char* name;
    float y;
    const char* caption;
    const char* operation;
    Color color;
  } buttons[] = {
      {"RetryButton", -120, "Retry", "PanelRetryButton", Color::rgb(0x3BAA5C)},
      {"WifiButton", -310, "Wi-Fi Settings", "ShowToast", Color::rgb(0x4A6FD8)},
  };
  for (const auto& b : buttons) {
    button(world, window,
           {.name = b.name,
            .position = {0, b.y},
            .size = {640, 150},
            .color = b.color,
            .caption = b.caption,
            .fontSize = 52,
            .bold = false,
            .captionName = "Text"})
        .onClick.addBinding(root, "InternetPanelObject", b.operation);
  }
  return root;
}

// Passes the function, not a panel, so no World is needed to register.
void InternetPanelPrefab::Register() { PrefabLibrary::Register(kPath, Build); }

}  // namespace qv
