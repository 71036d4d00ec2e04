/*
 * Lets the first copy of an object outlive scene loads and destroys later copies as they awake.
 */
#include "game/flow/PersistAcrossScenes.h"

#include "engine/core/World.h"

namespace qv {

void PersistAcrossScenes::awake() {
  if (instance && instance != this) {
    world().destroy(gameObject());
    return;
  }
  instance = this;
  world().dontDestroyOnLoad(gameObject());
}

void PersistAcrossScenes::onDestroy() {
  // A rejected copy is not the instance, so its destruction leaves the kept one registered.
  if (instance == this) instance = nullptr;
}

}  // namespace qv
