#pragma once
// The cross-promotion loading screen's own loader: a slider that fills, then the next scene by
// name. The screen's LoadingHandeler_ZK loads nothing on such a screen.
//
//   start              isOK = true
//   every frame        while isOK: below 1 the slider grows by kRatePerSecond x real frame time
//                      (0.007 a frame at 60 fps, about 2.4 s in all); at 1 isOK = false and the
//                      target loads: GameManager::ScenetoLoad in a scene whose name contains
//                      "Loading2", else the hub "MainSelection-AB1".
//   CrossPromtionInvoke  opens `url`, the promoted game's store link, and logs "Goto The URL".
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace qv {

class CrossPromotionObj : public Script<CrossPromotionObj> {
 public:
  static void describe(OpTable<CrossPromotionObj>& ops) {
    ops.add("CrossPromtionInvoke", &CrossPromotionObj::CrossPromtionInvoke);
  }

  std::string url;
  bool isOK = false;
  Ref<ui::Slider> slider;

  // The per-frame growth made independent of the frame rate, with the feel of 60 fps.
  static constexpr float kRatePerSecond = 0.007f * 60;

  void start() override;
  void update() override;
  void remapRefs(const CloneMap& map) override { slider.remap(map); }

  void CrossPromtionInvoke();
};

}  // namespace qv
