/*
 * Creates the session object on first use; a reset deletes it, so references taken earlier become
 * invalid.
 */
#include "game/state/GameManager.h"

namespace qv {

GameManager* GameManager::instance = nullptr;

GameManager& GameManager::Instance() {
  if (!instance) instance = new GameManager();
  return *instance;
}

void GameManager::ResetForLaunch() {
  delete instance;
  instance = nullptr;
}

}  // namespace qv
