#include "game/state/GameManager.h"

#include "game/studio/DressUpTheme.h"

namespace qv {

GameManager* GameManager::instance = nullptr;

GameManager& GameManager::Instance() {
  if (!instance) instance = new GameManager();
  return *instance;
}

GameManager::GameManager() : EventSelected(sceneNames::IndianPrincess) {}

void GameManager::ResetForLaunch() {
  delete instance;
  instance = nullptr;
}

}  // namespace qv
