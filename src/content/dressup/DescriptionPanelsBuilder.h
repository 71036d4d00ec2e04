#pragma once
// The description panels' content beside the round's own description card.
//
// buildVersusLayouts: the versus description's two layouts, the panel's second child "Versus":
//   Versus                 AbTestCheck: the session in the A/B layout, the standard one hidden
//     Standard             MultiDescriptionPanel (hidden)
//     ABTest               MultiDescriptionPanelABTest, shown by the round once the card is in
//       MyCard             the player's card (its picture the theme's backdrop): Photo (the
//                          avatar), NamePlate (MyId), Bar (MyBar); slides in from the left
//       OpponentCard       Portrait (OtherBackbgImage, Icon, countryIcon), NamePlate (Id),
//                          Bar (OtherBar); slides in from the right
//       VS                 the badge, dropping in when the opponent is found
//       Connecting         the "connecting" label: the search's three lines (the round switches
//                          them), shown when the cards are in
// Only the A/B layout's objects are wired into the controller.
#include "content/dressup/DressUpThemeTables.h"
#include "engine/core/World.h"

namespace qv {
class DressUp;
}

namespace qv::dressup {

void buildVersusLayouts(World& world, GameObject& descriptionPanel, DressUp& d, const DressUpThemeTable& t);

// Free rounds: SimpleDescription, a tip card (its first child) that DescriptionFreeMode closes 3 s
// after it opens, and the tab bar's help button "HelpBtn" that opens it (SimpleDescriptionOpen).
void buildSimpleDescription(World& world, GameObject& canvas, GameObject& controller, DressUp& d);

}  // namespace qv::dressup
