#pragma once
// Scenario steps of the game layers, added to the runner's step table:
//
//   expect-toast TEXT             a toast with exactly TEXT was shown since the launch
//   expect-report SERVICE EVENT   an analytics event report named EVENT reached SERVICE's outbox
//                                 (appmetrica, firebase, adjust), e.g. expect-report appmetrica Monetization
//   advance-clock SECONDS         the device's wall clock stands still from the first of these steps
//                                 on and moves on by SECONDS at each (kept across a restart), e.g.
//                                 advance-clock 0 to pin it, advance-clock 21600 for six hours
//
// (tap-at X Y, a press at reference-canvas coordinates, is one of the engine's own steps.)
namespace qv {

class ScenarioSteps;

void addGameScenarioSteps(ScenarioSteps& steps);

}  // namespace qv
