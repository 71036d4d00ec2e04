#pragma once
// The event lists (SelectionScene; their build positions: GameScenes.cpp):
//   "SelectionFreeMode"                                   the six free-style events
//   "SelectionMultiEvents", "EventSelection-AB1", "EventSelection"   the five contests
// Each: the title bar with "Home" and the coins "CoinsAre"; the list "Content" (in the scroll view
// "EventScroll") with its halves "Content1" / "Content2" holding the event cards (named like
// their dress-up scenes; the locked ones under a coin lock named like their level key, with the
// not-enough mark "NotEnough"); the browse arrows "Left" / "Right"; "Multi"; "Rate" (the rate-us
// handler's store link); the popups "FullPopup", "HalfPopup" (its cross after 2.5 s,
// UnlockThemeGirls), "RatePopup"; in the contest lists the rivals "VersusGirls" sliding in
// (UnlockMultiplayerChar); the rate-us prompt, whose handler object carries the controller.
namespace qv {

class World;

void buildSelectionFreeModeScene(World& world);
void buildSelectionMultiEventsScene(World& world);
void buildEventSelectionAB1Scene(World& world);
void buildEventSelectionScene(World& world);

}  // namespace qv
