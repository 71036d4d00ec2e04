#pragma once
// The versus contest's scene content, wired into the dress-up controller: the clock panel with the
// submit button and the opponent's icon, the submitted panel, and the contest's pop-ups (the
// question before the opponent is ready, the undressed notes, the waiting panel, the extra-time
// offer, the failed panel) with the VS panel's close control and closing animation.
//
// The submitted panel "SubmittingPanel", by child index:
//   0 Backdrop (mirrors the background; its children 0 Next and 1 Home are result buttons)
//   1 Contestants (the player's copy goes in here)     2 TitlePlate   3 MyIcon   4 OtherIcon
//   5 VS   6 YouWinningImg   7 OtherWinnerImg   8 WinerTextMy   9 WinerTextOther
//   10 ShareBar (its child 0 Share is a result button)
// Objects appended after these belong to the reveal and the opponent's figure.
#include "content/dressup/DressUpThemeTables.h"

namespace qv {
class DressUp;
class GameObject;
class World;
}  // namespace qv

namespace qv::dressup {

// The clock panel, the opponent's icon and the submitted panel; before the round's panels.
void buildContestBoard(World& world, GameObject& canvas, GameObject& controller, DressUp& d, const DressUpThemeTable& t);
// The pop-ups over everything of the round, and the VS panel's closing; after the round's panels.
void buildContestPopups(World& world, GameObject& canvas, GameObject& controller, DressUp& d);

}  // namespace qv::dressup
