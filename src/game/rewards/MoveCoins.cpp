/*
 * A routine waits out the delay, then schedules the coin's destruction and starts its flight.
 */
#include "game/rewards/MoveCoins.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace qv {

void MoveCoins::start() { startRoutine(StartLater()); }

Routine MoveCoins::StartLater() {
  co_await WaitSeconds{kStartDelay};
  startMove = true;
  // The 1.1 s life outlasts the 1 s flight; without a target the coin is still destroyed.
  World::current().destroy(gameObject(), kLifeAfterStart);
  if (GameObject* to = target.get()) Tweens::moveLocal(gameObject(), to->transform().localPosition(), kMoveSeconds);
}

}  // namespace qv
