#pragma once
// Scenario steps of the app-flow scenes:
//
//   set-remote-setting KEY on|off   the engine's remote setting KEY (for example YouTubeBtn) reads
//                                   true or false from now on, also after `restart`
//   expect-review-prompts N         the store's rating prompt was launched N times in this run
namespace qv {

class ScenarioSteps;

void addFlowScenarioSteps(ScenarioSteps& steps);

}  // namespace qv
