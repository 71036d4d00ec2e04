/*
 * Passes the chosen event through the session: one call stores the name, a later one hands it to
 * the loading screen.
 */
#include "game/flow/LoadPreviousLevel.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/SceneNames.h"
#include "game/state/GameManager.h"

namespace qv {

void LoadPreviousLevel::PreviousLevelLoad(const std::string& level) {
  GameManager::Instance().EventSelected = level;
  Log::write(LogLevel::Info, " Level is " + level);
}

void LoadPreviousLevel::LoadButton() { startRoutine(LoadThroughLoadingScene()); }

Routine LoadPreviousLevel::LoadThroughLoadingScene() {
  co_await NextFrame{};
  GameManager& session = GameManager::Instance();
  // Set before the load is requested, because scripts in the loading scene read ScenetoLoad when
  // they start.
  session.ScenetoLoad = session.EventSelected;
  SceneManager::current().loadSceneAsync(sceneNames::Loading2);
  session.FromMainSelection = true;
}

}  // namespace qv
