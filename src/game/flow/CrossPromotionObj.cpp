/*
 * Fills a slider frame by frame, then picks the next scene from the active scene's name and the
 * session state.
 */
#include "game/flow/CrossPromotionObj.h"

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/Time.h"
#include "game/flow/SceneNames.h"
#include "game/state/GameManager.h"

namespace qv {

void CrossPromotionObj::start() { isOK = true; }

void CrossPromotionObj::update() {
  if (!isOK) return;
  ui::Slider* bar = slider.get();
  // Without a slider this test fails at once, so the load goes ahead on the first update.
  if (bar && bar->value() < 1) {
    // Unscaled time keeps the bar moving while the time scale is 0.
    bar->setValue(bar->value() + kRatePerSecond * Time::unscaledDeltaTime());
    return;
  }
  // Cleared before loading, so later frames do not request the scene again.
  isOK = false;
  SceneManager& scenes = SceneManager::current();
  if (scenes.activeScene().name.find(sceneNames::Loading2) != std::string::npos) {
    scenes.loadScene(sceneNames::sceneOrHub(GameManager::Instance().ScenetoLoad, "CrossPromotionObj"));
  } else if (GameManager::Instance().VelmoranABTest == 1) {
    scenes.loadScene(sceneNames::MainSelectionAB1);
  }
}

void CrossPromotionObj::CrossPromtionInvoke() {
  Application::openURL(url);
  Log::write(LogLevel::Info, "Goto The URL");
}

}  // namespace qv
