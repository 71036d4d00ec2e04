/*
 * Assembles the privacy-policy panel in code and lists the builder in the prefab library under
 * kPath. The root carries the canvas, the event-system helper and the panel script; the visible
 * parts are children without logic of their own. Both buttons reach the script through bindings by
 * name, and the script reaches the canvas through a reference set here.
 */
#include "monetization/privacy/PrivacyPolicyPanelPrefab.h"

#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/Canvas.h"
#include "monetization/core/PrefabLibrary.h"
#include "monetization/privacy/EventSystemEnabler.h"
#include "monetization/privacy/PrivacyPolicyPanel.h"

namespace qv {
using namespace scenes;

GameObject& PrivacyPolicyPanelPrefab::Build(World& world) {
  GameObject& root = canvas(world, "PrivacyPolicyPanel", 1000);
  root.addComponent<EventSystemEnabler>();
  // Accept hides the panel through this reference; left unset, the policy would be accepted but
  // the panel would stay on screen. In a clone, remapRefs redirects it.
  root.addComponent<PrivacyPolicyPanel>().m_Canvas = root.getComponent<ui::Canvas>();

  box(world, root, {.name = "Dim", .size = {1080, 1920}, .color = {0, 0, 0, 0.6f}});
  GameObject& window = box(world, root, {.name = "Window", .size = {920, 1180}}).gameObject();
  label(world, window,
        {.name = "Title",
         .position = {0, 470},
         .size = {820, 120},
         .text = "Privacy Policy",
         .fontSize = 64,
         .bold = true});
  label(world, window,
        {.name = "Body",
         .position = {0, 120},
         .size = {820, 520},
         .text = "We use your data to show ads and to improve the game. Please read and accept our Privacy Policy "
                 "to continue.",
         .fontSize = 44});
  // "Accept" must match the name that PrivacyPolicyPanel::describe registers, as must "VisitLink"
  // below. The buttons sit 180 apart and are 150 high, which leaves a gap of 30.
  button(world, window,
         {.name = "AcceptButton",
          .position = {0, -260},
          .size = {640, 150},
          .color = Color::rgb(0x3BAA5C),
          .caption = "Accept",
          .fontSize = 52,
          .bold = false,
          .captionName = "Text"})
      .onClick.addBinding(root, "PrivacyPolicyPanel", "Accept");
  button(world, window,
         {.name = "LinkButton",
          .position = {0, -440},
          .size = {640, 150},
          .color = Color::rgb(0x4A6FD8),
          .caption = "Privacy Policy",
          .fontSize = 52,
          .bold = false,
          .captionName = "Text"})
      .onClick.addBinding(root, "PrivacyPolicyPanel", "VisitLink");
  return root;
}

void PrivacyPolicyPanelPrefab::Register() { PrefabLibrary::Register(kPath, Build); }

}  // namespace qv
