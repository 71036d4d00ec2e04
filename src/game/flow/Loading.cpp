/*
 * Requests the banner and notes the target scene's name; no scene is loaded here.
 */
#include "game/flow/Loading.h"

#include "engine/scene/SceneManager.h"
#include "game/flow/SceneNames.h"
#include "game/state/GameManager.h"
#include "monetization/services/MonetizationServices.h"

namespace qv {

void Loading::start() {
  MonetizationServices::Ads::ShowBanner();
  // The name is searched, not compared whole, so a longer scene name containing the text also
  // matches.
  if (SceneManager::current().activeScene().name.find(sceneNames::Loading2) != std::string::npos) {
    sceneName = GameManager::Instance().ScenetoLoad;
  } else if (GameManager::Instance().VelmoranABTest == 1) {
    sceneName = sceneNames::MainSelectionAB1;
  }
}

}  // namespace qv
