#pragma once
// What the executable takes from the game: its scene table in build order and its scenario steps.
// The app calls both on every launch (a scenario's `restart` launches again).
//
// The bodies in GameScenes.cpp are placeholders (one empty "Launch" scene, no extra steps) that
// the game's scene builders replace.

namespace qv {

class SceneManager;
class ScenarioSteps;

// Registers every scene of the game; build index 0 is the one the app loads first.
void registerGameScenes(SceneManager& scenes);
// Adds the scenario steps and `expect` properties of the game layers (toasts, analytics reports).
void registerGameScenarioSteps(ScenarioSteps& steps);

}  // namespace qv
