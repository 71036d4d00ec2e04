#pragma once
// The star that travels across the star bar's screen: along its path ("star_path1") in 7 s (linear)
// with its particle playing, then 8 s of rest, and again. Pressing it (flyingstar_press) sends it
// off screen (local x -1624) and makes the same flying copy as a star press; the "unlockall" panel
// grows to 1.1, and the next count brings the traveller back 4 s later.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace qv {

class star_gotopos;

class flying_star : public Script<flying_star> {
 public:
  static void describe(OpTable<flying_star>& ops);
  static inline Singleton<flying_star> instance;

  static constexpr float kOffScreenX = -1624.f;

  std::string paths = "star_path1";  // the registered path it travels along
  int randomno = 0;
  Ref<GameObject> starSource;  // a star button (star_gotopos) whose flying copy a press makes

  void awake() override { instance.claim(*this); }
  void start() override;
  void remapRefs(const CloneMap& map) override { starSource.remap(map); }

  void flyingstar_press();
  // Back on its way after a count (4 s later), at scale 1.4.
  void Restart();

 private:
  Routine Travel(float delay);
  RoutineHandle travel_;
};

}  // namespace qv
