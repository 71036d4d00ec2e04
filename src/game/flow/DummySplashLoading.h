#pragma once
// The launch scene's privacy gate: waits for the runtime's policy-accepted event, then shows the
// loading screen, fills its bar over loadingDuration seconds and loads the scene at build
// position 3 on the first frame after the bar is full.
//
//   enabled     subscribe LoadSplash to the policy event (it runs at once when the policy was
//               accepted in an earlier run); disabled: unsubscribe.
//   LoadSplash  show `canvas`, start the fill routine.
//   fill        each frame timer += frame time / loadingDuration, fill = timer, wait a frame; at the
//               start of the next frame, timer >= 1 loads build position 3.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace qv {

class DummySplashLoading : public Script<DummySplashLoading> {
 public:
  static void describe(OpTable<DummySplashLoading>& ops) { ops.add("LoadSplash", &DummySplashLoading::LoadSplash); }

  Ref<ui::Image> fillImage;
  float loadingDuration = 2.f;  // seconds
  Ref<GameObject> canvas;

  static constexpr int kNextScene = 3;

  void onEnable() override;
  void onDisable() override;
  void remapRefs(const CloneMap& map) override {
    fillImage.remap(map);
    canvas.remap(map);
  }

  void LoadSplash();

 private:
  Routine Fill();
  int subscription_ = 0;
};

}  // namespace qv
