#pragma once
// A grid's idle animation while it is shown: 0.3 s off, then 19.7 s on, over and over (Is_Play
// true while it plays, shared by every instance). A press turns it off until the loop turns it
// on again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace qv {

class Animator;

class StillMovingGrid : public Script<StillMovingGrid>, public ui::PointerDownHandler {
 public:
  static inline bool Is_Play = false;
  Ref<Animator> animation;  // the idle animation it drives

  void onEnable() override;
  void onPointerDown(ui::PointerEvent& e) override;
  void remapRefs(const CloneMap& map) override { animation.remap(map); }

 private:
  void setPlaying(bool on);
  Routine Loop();
};

}  // namespace qv
