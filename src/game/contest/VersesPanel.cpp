/*
 * Closes the versus introduction in two stages: a delayed animation, then hiding the parent and
 * telling DressUp.
 */
#include "game/contest/VersesPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "game/ads/AdManager.h"
#include "game/studio/DressUp.h"

namespace qv {

void VersesPanel::describe(OpTable<VersesPanel>& ops) {
  ops.add("CloseTheVerses", &VersesPanel::CloseTheVerses);
  ops.add("ActiveFalsePanel", &VersesPanel::ActiveFalsePanel);
}

void VersesPanel::CloseTheVerses() {
  if (closing_) return;
  closing_ = true;
  startRoutine(ClosingVersesPanel());
}

Routine VersesPanel::ClosingVersesPanel() {
  co_await WaitSeconds{1.2f};
  if (auto* a = gameObject().getComponent<Animator>()) a->play(kClosingState);
  if (AdManager* ads = AdManager::instance) {
    // Both calls are needed: StartAdTime launches the timer routine, and StartTime sets the flag
    // that lets it add time.
    ads->StartAdTime();
    ads->StartTime();
  }
}

void VersesPanel::ActiveFalsePanel() {
  // Cleared so that the panel can be closed again after a later opening.
  closing_ = false;
  if (Transform* parent = gameObject().transform().parent()) parent->gameObject().setActive(false);
  if (DressUp* d = DressUp::instance) d->DescriptionCross();
}

}  // namespace qv
