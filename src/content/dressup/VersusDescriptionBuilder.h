#pragma once
// The versus description's two layouts, the panel's second child "Versus":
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

}  // namespace qv::dressup
