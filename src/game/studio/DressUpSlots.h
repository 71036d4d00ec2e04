#pragma once
// The character's layers that the wardrobe switches: each slot is a scene object showing one
// picture (a ui::Image), shown or hidden; several carry an Animator. Set by the scene content.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace qv {

struct DressUpSlots {
  Ref<GameObject> Char;  // the body; the skin tone changes it
  // Arm and hand layers following the skin tone; HandRightPart is also cut by its fill amount.
  Ref<GameObject> LeftHand, HandRightPart, HandLeftPart, HandLeftFront, RightHandpart3;
  Ref<GameObject> DefaultBlouse;  // shown whenever no dress, mexi or short dress is worn
  Ref<GameObject> Dress, Top, Mexi, ShortFroks;
  Ref<GameObject> Gloves, Mala, Maglsutr;  // Maglsutr: shared by the mangalsutra and the shrug
  Ref<GameObject> OldHair, HairNew, HijabPart;
  Ref<GameObject> Necklace, Braclet, Earings, Crown, Shoes, Bag, Bouquet, BangleLatkan, Dopatas;
  Ref<GameObject> Blush, eyeShade, Lips;
  Ref<GameObject> Bg;

  template <class F>
  void forEach(F&& f) {
    for (Ref<GameObject>* r : {&Char, &LeftHand, &HandRightPart, &HandLeftPart, &HandLeftFront, &RightHandpart3,
                               &DefaultBlouse, &Dress, &Top, &Mexi, &ShortFroks, &Gloves, &Mala, &Maglsutr,
                               &OldHair, &HairNew, &HijabPart, &Necklace, &Braclet, &Earings, &Crown, &Shoes,
                               &Bag, &Bouquet, &BangleLatkan, &Dopatas, &Blush, &eyeShade, &Lips, &Bg}) {
      f(*r);
    }
  }
  void remap(const CloneMap& map) {
    forEach([&](Ref<GameObject>& r) { r.remap(map); });
  }
};

}  // namespace qv
