#pragma once
// The loading screen's controller, on its continue button: preloads the target scene with
// activation held back, fills the bar from the load's progress, then offers "tap to continue" and
// continues by itself if nobody taps.
//
//   awake      unless this is a cross-promotion screen: empty bar, the own button as
//              loadingButton, disabled (before the scene's first input);
//   start      request the banner; in a scene whose name contains "Loading2" the target is
//              GameManager::ScenetoLoad, elsewhere the hub "MainSelection-AB1".
//   preparing  (not for cross-promotion screens) load the target in the background, by
//              sceneIndex (FromSceneIndex) or sceneName (FromSceneString); every 0.022 s of real
//              time add progress / 90 to the bar (at most 0.01 a step while the load is held at
//              0.9, so at least 100 steps) and show the whole percent in sliderText;
//   full       wait 3 s of real time;
//   waiting    button enabled, loadingObject hidden, TapToContinueObject shown; after 10 s of real
//              time CallToNextScene by itself;
//   finishing  LoadNextScene (the button) or CallToNextScene: request the banner, unload unused
//              assets and wait for it, then let the held scene activate and replace this one.
//
// A target that is no scene of the build logs one "[Loading]" line and the hub opens instead.
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv {

enum class SceneUnlocking { FromSceneString = 0, FromSceneIndex = 1 };

class LoadingHandeler_ZK : public Script<LoadingHandeler_ZK> {
 public:
  static void describe(OpTable<LoadingHandeler_ZK>& ops) {
    ops.add("LoadNextScene", &LoadingHandeler_ZK::LoadNextScene);
    ops.add("CallToNextScene", &LoadingHandeler_ZK::CallToNextScene);
  }

  bool IsForCrossPromotion = false;
  SceneUnlocking sceneUnloking = SceneUnlocking::FromSceneIndex;
  int sceneIndex = 0;
  std::string sceneName;
  Ref<ui::Image> slider;       // the bar, by fill amount
  Ref<ui::Text> sliderText;    // "57%"
  Ref<ui::Text> tapToContinue;
  Ref<GameObject> loadingObject;
  Ref<GameObject> TapToContinueObject;
  Ref<ui::Button> loadingButton;
  AsyncSceneLoad sceneToLoad;
  float progress = 0;          // the last step added to the bar

  static constexpr float kStepSeconds = 0.022f;  // real time between bar steps
  static constexpr float kFullPause = 3.f;       // real seconds from a full bar to the prompt
  static constexpr float kAutoContinue = 10.f;   // real seconds the prompt waits for a tap

  void awake() override;
  void start() override;
  void remapRefs(const CloneMap& map) override {
    slider.remap(map);
    sliderText.remap(map);
    tapToContinue.remap(map);
    loadingObject.remap(map);
    TapToContinueObject.remap(map);
    loadingButton.remap(map);
  }

  void LoadNextScene();
  void CallToNextScene();

 private:
  Routine Preload();
  Routine Finish();
  AsyncSceneLoad startLoad();
};

}  // namespace qv
