#pragma once
// Minimal scenes for the names of the build table whose own content comes with their subsystems:
// a title each, so that every route of the game reaches a scene of the build.
//   "EventSelection-AB1", "EventSelection", "SelectionFreeMode", "SelectionMultiEvents"
// The selection scenes carry the rate-us prompt (RateUsPrompt.h) and a "Rate" button.
//   "LuckyWheel"
//   "AdsTest"                the developer scene of the ads test panel
namespace qv {

class World;

void buildEventSelectionAB1Scene(World& world);
void buildEventSelectionScene(World& world);
void buildSelectionFreeModeScene(World& world);
void buildSelectionMultiEventsScene(World& world);
void buildLuckyWheelScene(World& world);
void buildAdsTestScene(World& world);

}  // namespace qv
