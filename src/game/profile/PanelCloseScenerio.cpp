/*
 * Drives the profile panel's open and close animations through one helper, which does nothing
 * without a panel or animator.
 */
#include "game/profile/PanelCloseScenerio.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace qv {

void PanelCloseScenerio::describe(OpTable<PanelCloseScenerio>& ops) {
  ops.add("OpenProfile", &PanelCloseScenerio::OpenProfile);
  ops.add("CloseProfile", &PanelCloseScenerio::CloseProfile);
}

void PanelCloseScenerio::Play(const char* state) {
  GameObject* panel = Panel.get();
  if (!panel) return;
  if (auto* animator = panel->getComponent<Animator>()) {
    // Rebinding first drops the state left by the previous animation, so the new one starts from
    // the bound defaults.
    animator->rebind();
    animator->play(state);
  }
}

void PanelCloseScenerio::OpenProfile() {
  // The panel is activated before Play because an animator on an inactive object does not run.
  if (GameObject* panel = Panel.get()) panel->setActive(true);
  Play("ProfileOpen");
}

void PanelCloseScenerio::CloseProfile() { Play("ProfileClose"); }

}  // namespace qv
