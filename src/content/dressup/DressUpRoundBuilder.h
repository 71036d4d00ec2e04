#pragma once
// The round's panels of a dress-up scene: the description (free or versus, with the opponent
// search), the VS panel, the coin counter, the home button, the finished-look buttons, the capture
// panel, the character's animated holders and the round's sounds, wired into the controller.
#include <string>

#include "content/dressup/DressUpThemeTables.h"
#include "engine/core/World.h"

namespace qv {
class DressUp;
}

namespace qv::dressup {

// The character's holders: MainObj (at the character's place) > MainCharacter > Character, each
// with the round's animation states; returns Character, the parent of every slot.
GameObject& buildCharacterHolders(World& world, GameObject& canvas, DressUp& d, Vec3 at, float scale);
void buildRoundPanels(World& world, GameObject& canvas, GameObject& controller, DressUp& d,
                      const DressUpThemeTable& t, bool versus);

}  // namespace qv::dressup
