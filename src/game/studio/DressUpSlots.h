#pragma once
// The character's slots: scene objects, each showing one picture (a ui::Image), shown or hidden;
// several carry an Animator. Set by the scene content. Each wardrobe category shows its items in
// one slot (its row in WardrobeCategories.h names which; the mangalsutra and the shrug share
// `Maglsutr`); the body's slots belong to no category and follow the skin tone and the garments.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace qv {

struct DressUpSlots {
  Ref<GameObject> Char;  // the body; the skin tone's slot
  Ref<GameObject> Dress, Top, Mexi, ShortFroks;
  Ref<GameObject> Gloves, Mala, Maglsutr;
  Ref<GameObject> HairNew;  // the chosen wig
  Ref<GameObject> Necklace, Braclet, Earings, Crown, Shoes, Bag, Bouquet, BangleLatkan, Dopatas;
  Ref<GameObject> Blush, eyeShade, Lips;
  Ref<GameObject> Bg;

  // The body's slots. Arm and hand slots follow the skin tone; HandRightPart is also cut by its
  // fill amount, set by the garment worn.
  Ref<GameObject> LeftHand, HandRightPart, HandLeftPart, HandLeftFront, RightHandpart3;
  Ref<GameObject> DefaultBlouse;  // shown whenever no dress, mexi or short dress is worn
  Ref<GameObject> OldHair;        // the character's own hair
  Ref<GameObject> HijabPart;      // the Arabic theme's hijab

  // Remaps the body's slots; the categories' slots are remapped through the wardrobe table.
  void remapBody(const CloneMap& map) {
    for (Ref<GameObject>* r : {&LeftHand, &HandRightPart, &HandLeftPart, &HandLeftFront, &RightHandpart3,
                               &DefaultBlouse, &OldHair, &HijabPart}) {
      r->remap(map);
    }
  }
};

}  // namespace qv
