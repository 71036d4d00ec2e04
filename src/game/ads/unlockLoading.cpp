/*
 * Disables the Animator on its own object on request, and does nothing if there is none.
 */
#include "game/ads/unlockLoading.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace qv {

void unlockLoading::describe(OpTable<unlockLoading>& ops) { ops.add("Adeffect", &unlockLoading::Adeffect); }

void unlockLoading::Adeffect() {
  if (auto* animator = gameObject().getComponent<Animator>()) animator->setEnabled(false);
}

}  // namespace qv
