#pragma once
// The pictures of each category, indexed by item number - 1, set by the scene content (each
// category's row in WardrobeCategories.h names its array). Backgrounds and three of the skin
// tone's hand pictures are loaded by path instead (see DressUp.h).
#include <vector>

#include "engine/resource/Sprite.h"

namespace qv {

struct DressUpPictures {
  std::vector<SpritePtr> DressesAssign, TopAssign, MexiAssign, ShortFrokAssign, GlovesAssign;
  std::vector<SpritePtr> MaglsutrRange;  // the mangalsutra and the shrug share these
  std::vector<SpritePtr> Malas, HairsAssign, NeclaceAssign, BracletAssign, EaringAssign;
  std::vector<SpritePtr> SkinAssign;  // the body in each tone
  std::vector<SpritePtr> HandRightParts, HandLeftParts;  // the skin tone's, for HandRightPart and HandLeftPart
  std::vector<SpritePtr> BlushAssign, EyeshadeAssign, LipsAssign, CrownAssign, ShoesAssign, BagsAssign;
  std::vector<SpritePtr> BouquetsAssign, KarilyBangleLatkanAssign, DopatasAssign;
  SpritePtr DefaultEye, DefaultLips;  // what the eye shade and lips show when removed
};

}  // namespace qv
