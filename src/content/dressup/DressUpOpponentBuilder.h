#pragma once
// The opponent's figure on a versus scene's submitted panel: SubmittingPanel/OtherCharacter
// (hidden until dressed), beside the place of the player's copy (the panel's child 1), with every
// part, garment collection and hand list of DressUp::opponent set, and the wardrobe lists the
// opponent draws from that the theme's own wardrobe leaves empty (the Indian gloves and bouquets).
//
//   OtherCharacter   the layers bottom first: body and the arms under the garments, shoes, the
//                    garments (OtherDress holding the dresses, the frock, the saris, the top, the
//                    dupattas under OtherLehngaDopta), the arms over the garments (the right one
//                    cut by its fill amount), jewellery, bag and bouquet, make-up, hair, crown.
#include "content/dressup/DressUpThemeTables.h"
#include "engine/core/World.h"

namespace qv {
class DressUp;
}

namespace qv::dressup {

void buildOpponentFigure(World& world, DressUp& d, const DressUpThemeTable& t);

}  // namespace qv::dressup
