#pragma once
// The star that travels across the star bar's screen: along the path "star_path1" in 7 s (linear)
// with its particle playing, then 8 s of rest, and again. Pressing it (flyingstar_press) sends it
// off screen (local x -1624) and makes the same flying copy as a star press; the "unlockall" panel
// grows to 1.1, and the next count brings the traveller back 4 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class star_gotopos;

class flying_star : public Script<flying_star> {
 public:
  static void describe(OpTable<flying_star>& ops);
  static inline flying_star* instance = nullptr;

  static constexpr float kOffScreenX = -1624.f;

  Ref<GameObject> paths;      // optional: the star_gotopos whose copy it makes
  int randomno = 0;

  void awake() override { instance = this; }
  void start() override;
  void onDestroy() override;
  void remapRefs(const CloneMap& map) override { paths.remap(map); }

  void flyingstar_press();
  // Back on its way after a count (4 s later), at scale 1.4.
  void Restart();

 private:
  Routine Travel(float delay);
  RoutineHandle travel_;
};

}  // namespace qv
