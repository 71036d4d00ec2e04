#pragma once
// A star button of the star bar. Pressing it sends a flying copy of `flyStar` from `pos` to
// `posx`; 0.5 s later the bar counts it (stop_p): slot stars[counter] appears. The sixth star
// fills the bar: every star button stops, the bar's button ("star_bar") is switched off, the
// sound of "star_submit" plays and the count starts again. The counter is shared by every star
// and lasts for the run.
//
//   every frame   the star buttons (tag "stars") and the panel (tag "unlockall") are looked up
//   star_press    the stars stop; "star_press" sounds; this star shrinks away; the copy flies in
//                 0.5 s with its particle; counted after 0.5 s, its particle stops after 0.6 s,
//                 the stars work again after 0.5 s
//   counterzero   counter = -1
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class star_gotopos : public Script<star_gotopos> {
 public:
  static void describe(OpTable<star_gotopos>& ops);

  static inline int counter = -1;
  static constexpr int kLastSlot = 5;

  Ref<GameObject> pos;
  Ref<GameObject> posx;
  Ref<GameObject> flyStar;           // template of the flying copy (with a particle system)
  std::vector<Ref<GameObject>> stars;  // the bar's slots, at least six
  std::vector<GameObject*> star;       // the star buttons found this frame
  GameObject* unlockall_panel = nullptr;
  static inline bool chk = false;      // a travelling star was pressed: the next count restarts it

  void start() override;
  void update() override;
  void remapRefs(const CloneMap& map) override;

  void star_press();
  void stop_p();
  void counterzero() { counter = -1; }
  // Sends a flying copy from `pos` to `posx` and counts it; shared with the travelling star.
  void FlyCopy();

 private:
  void SetStarsUsable(bool usable);
  Routine FlyAndCount(GameObject* copy);
};

}  // namespace qv
