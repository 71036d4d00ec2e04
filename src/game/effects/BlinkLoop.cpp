/*
 * An endless routine that switches a picture's alpha between 0 and 1.
 */
#include "game/effects/BlinkLoop.h"

#include "engine/core/GameObject.h"

namespace qv {

Routine BlinkLoop(Ref<ui::Graphic> picture) {
  for (;;) {
    // Looked up again after each wait, since the picture may be gone by then.
    if (ui::Graphic* g = picture.get()) g->color = Color{1, 1, 1, 0};
    co_await WaitSeconds{kBlinkSeconds};
    if (ui::Graphic* g = picture.get()) g->color = Color{1, 1, 1, 1};
    co_await WaitSeconds{kBlinkSeconds};
  }
}

}  // namespace qv
