#include "game/flow/PersistAcrossScenes.h"

#include "engine/core/World.h"

namespace qv {

void PersistAcrossScenes::awake() {
  if (instance && instance != this) {
    world().destroy(gameObject());
    return;
  }
  instance.claim(*this);
  world().dontDestroyOnLoad(gameObject());
}

}  // namespace qv
