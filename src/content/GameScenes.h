#pragma once
// The game's scene table in build order (the names and positions of docs/content.md) and its
// scenario steps. A new scene is one row of gameScenes(), its builder under scenes/ or dressup/.
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace qv {

class ScenarioSteps;

struct GameScene {
  std::string name;
  SceneManager::Builder build;
};

// Every scene of the game; position 0 is the one a launch loads first.
const std::vector<GameScene>& gameScenes();
// Appends every scene of gameScenes() to the build table, in order.
void registerGameScenes(SceneManager& scenes);
// Adds the scenario steps and `expect` properties of the game layers (toasts, analytics reports).
void registerGameScenarioSteps(ScenarioSteps& steps);

}  // namespace qv
