/*
 * Switches a grid's animator on and off in an endless timed loop started on enable. One cycle
 * lasts 20 s, and a press pauses the animator without touching the loop's timing.
 */
#include "game/studio/StillMovingGrid.h"

#include "engine/animation/Animator.h"

namespace qv {

void StillMovingGrid::setPlaying(bool on) {
  if (Animator* a = animation.get()) a->setEnabled(on);
}

void StillMovingGrid::onEnable() {
  Is_Play = true;
  setPlaying(false);
  startRoutine(Loop());
}

Routine StillMovingGrid::Loop() {
  for (;;) {
    co_await WaitSeconds{0.3f};
    Is_Play = false;
    setPlaying(false);
    Is_Play = true;
    setPlaying(true);
    co_await WaitSeconds{19.7f};
    setPlaying(false);
    Is_Play = false;
  }
}

void StillMovingGrid::onPointerDown(ui::PointerEvent&) { setPlaying(false); }

}  // namespace qv
