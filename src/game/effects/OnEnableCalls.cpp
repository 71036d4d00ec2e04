/*
 * Replays a state of the object's animator on each enabling.
 */
#include "game/effects/OnEnableCalls.h"

#include "engine/core/GameObject.h"
#include "engine/animation/Animator.h"

namespace qv {

void OnEnableCalls::onEnable() {
  auto* animator = gameObject().getComponent<Animator>();
  if (!animator) return;
  // An empty current name means no state to repeat, so the default state is used.
  const std::string& state = animator->currentStateName().empty() ? animator->defaultState() : animator->currentStateName();
  if (!state.empty()) animator->play(state);
}

}  // namespace qv
