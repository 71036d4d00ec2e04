#include "game/flow/LoadingHandeler_ZK.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLogTag.h"
#include "game/flow/SceneNames.h"
#include "game/state/GameManager.h"
#include "monetization/services/MonetizationServices.h"

namespace qv {

// The bar and the button are made ready as soon as the scene is built, so that a press in the
// scene's first frame (input comes before start) cannot reach the continue button.
void LoadingHandeler_ZK::awake() {
  if (IsForCrossPromotion) return;
  if (ui::Image* bar = slider.get()) bar->setFillAmount(0);
  progress = 0;
  loadingButton = gameObject().getComponent<ui::Button>();
  if (ui::Button* button = loadingButton.get()) button->setEnabled(false);
}

void LoadingHandeler_ZK::start() {
  MonetizationServices::Ads::ShowBanner();
  const std::string active = SceneManager::current().activeScene().name;
  if (active.find(sceneNames::Loading2) != std::string::npos) {
    sceneName = GameManager::Instance().ScenetoLoad;
  } else if (GameManager::Instance().VelmoranABTest == 1) {
    sceneName = sceneNames::MainSelectionAB1;
  }
  startRoutine(Preload());
}

AsyncSceneLoad LoadingHandeler_ZK::startLoad() {
  SceneManager& scenes = SceneManager::current();
  if (sceneUnloking == SceneUnlocking::FromSceneIndex) {
    if (sceneIndex >= 0 && sceneIndex < scenes.sceneCount()) return scenes.loadSceneAsync(sceneIndex);
    Log::error(LogTag::Loading, "LoadingHandeler_ZK: build index " + std::to_string(sceneIndex) +
                              " is not a scene of the build; opening \"" + sceneNames::MainSelectionAB1 +
                              "\" instead");
    return scenes.loadSceneAsync(sceneNames::MainSelectionAB1);
  }
  return scenes.loadSceneAsync(sceneNames::sceneOrHub(sceneName, "LoadingHandeler_ZK"));
}

Routine LoadingHandeler_ZK::Preload() {
  if (IsForCrossPromotion) co_return;
  sceneToLoad = startLoad();
  sceneToLoad.setAllowSceneActivation(false);

  float fill = 0;
  while (fill < 1) {
    const float p = sceneToLoad.progress();
    progress = p / 90;
    fill += progress;
    // A hundred float steps of 0.01 can end a hair below 1; count that as full.
    if (fill > 1 - 1e-4f) fill = 1;
    if (ui::Image* bar = slider.get()) bar->setFillAmount(fill);
    if (ui::Text* label = sliderText.get()) label->text = std::to_string(static_cast<int>(fill * 100)) + "%";
    co_await WaitRealtime{kStepSeconds};
  }

  co_await WaitRealtime{kFullPause};
  if (ui::Button* button = loadingButton.get()) button->setEnabled(true);
  if (GameObject* indicator = loadingObject.get()) indicator->setActive(false);
  if (GameObject* prompt = TapToContinueObject.get()) prompt->setActive(true);
  co_await WaitRealtime{kAutoContinue};
  CallToNextScene();
}

void LoadingHandeler_ZK::LoadNextScene() {
  MonetizationServices::Ads::ShowBanner();
  startRoutine(Finish());
}

void LoadingHandeler_ZK::CallToNextScene() {
  MonetizationServices::Ads::ShowBanner();
  startRoutine(Finish());
}

Routine LoadingHandeler_ZK::Finish() {
  // The scene before this screen is gone by now: release its pictures before the target's are
  // made, then let the target replace this screen.
  co_await SceneManager::current().unloadUnusedAssets();
  sceneToLoad.setAllowSceneActivation(true);
}

}  // namespace qv
