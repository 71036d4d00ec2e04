#pragma once
// Minimal scenes for the names of the build table whose own content comes with their subsystems:
// a title each, so that every route of the game reaches a scene of the build.
//   "MainSelection"          mode selection, standard layout; one event card that starts
//                            "Multi-Indian Princess-AB1" through "Loading2" (LoadPreviousLevel),
//                            the card holders "IndiObj" / "VelmoranObj" of PlayAnimAfter
//   "EventSelection-AB1", "EventSelection", "SelectionFreeMode", "SelectionMultiEvents"
// The selection scenes carry the rate-us prompt (RateUsPrompt.h) and a "Rate" button.
//   "LuckyWheel"
namespace qv {

class World;

void buildMainSelectionScene(World& world);
void buildEventSelectionAB1Scene(World& world);
void buildEventSelectionScene(World& world);
void buildSelectionFreeModeScene(World& world);
void buildSelectionMultiEventsScene(World& world);
void buildLuckyWheelScene(World& world);

}  // namespace qv
