#include "content/GameScenes.h"

#include "engine/SceneManager.h"
#include "engine/ScenarioSteps.h"

namespace qv {

// Placeholder until the game's scenes exist: an empty launch scene.
void registerGameScenes(SceneManager& scenes) {
  scenes.registerScene("Launch", [](World&) {});
}

void registerGameScenarioSteps(ScenarioSteps&) {}

}  // namespace qv
