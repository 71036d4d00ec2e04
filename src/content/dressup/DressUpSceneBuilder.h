#pragma once
// Builds one dress-up scene from its theme's table:
//   DressUpCanvas
//     Bg                      the theme's background picture 0
//     MainObj/MainCharacter/Character  the princess: every slot, garment collection and extra piece on
//                             one 600 x 1200 layer canvas, bottom first (the order of buildCharacter
//                             in the source: the body and arms under everything worn, the earrings
//                             over every hair style and head covering); collections are holders
//                             ("Dresses_Obj/3") of whole garments
//     DragHeart               a piece beside the princess that can be dragged and springs back
//     MainGrid                the tab bar: DressItem/<Name>Tab (dress panel, first tab 16),
//                             MakeUpItems/<Name>Tab (make-up panel, first tab 7), the panel switch
//                             (MakeUpPanelBtn, DressUpPanelBtn) and OkBtn; each tab's first child
//                             "Selected" is its selected look, then its "Icon" and "Label"
//     Scroller/Content/GridPanel/Grids/<Name>Grid
//                             one item grid per category: "Remove", then "Item<number>" buttons
//                             bound by name to the DressUp operations, with a highlight picture on
//                             the button and the plain frame as its first child. The panel clips the
//                             grids; Grids drops in (GridMove) each time the wardrobe opens, Content
//                             settles once a second later (the scroller's ScrollerMove). The dress
//                             panel's first grid also holds "HandHint", the first-time hint over its
//                             first item
//     SubmittingPanel         versus scenes only (hidden): its first child is the backdrop, its
//                             child 1 the place of the player's copy, its last the opponent's
//                             figure OtherCharacter (DressUpOpponentBuilder.h)
//     CoinsPanel, Homebtn, SemiFinalGrid, DescriptionPanel, VersesPanel (versus), PanelForCapture
//                             (with its Share button), the round's panels (DressUpRoundBuilder.h),
//                             the judging and round-end panels (DressUpScoringBuilder.h)
//   DressUp                   the controller with every reference set
//   Effects, Sounds           particle effects and the click and task sounds
#include "content/dressup/DressUpThemeTables.h"

namespace qv {
class World;
}

namespace qv::dressup {

void buildDressUpScene(World& world, const DressUpThemeTable& theme, bool versus);

}  // namespace qv::dressup
