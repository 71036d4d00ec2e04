#pragma once
// The opponent's figure on the submitted panel, set by the scene content: its part objects (each
// with a ui::Image), the whole outfits shown by activation, and the two hand lists only the
// opponent reads. The figure itself is DressUpPanels::OtherCharacter; the wardrobe lists it draws
// from are the player's (DressUpPictures, DressUpPieces::Dresses_Obj). Unset references are skipped.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resource/Sprite.h"

namespace qv {

struct DressUpOpponentFigure {
  // Jewellery, accessories and make-up.
  Ref<GameObject> OtherShoes, OtherNeclace, OtherEarings, OtherBraclet, OtherCrown, OtherBag;
  Ref<GameObject> OtherBlushOn, OtherEyeShade, OtherLips, OtherWigs;
  Ref<GameObject> OtherGlasses, OtherBindiya, OtherNosePin, OtherManglsutr, OtherKarily;
  // Garments: the frock, the holder of the dresses, the holder of the lehengas' dupattas.
  Ref<GameObject> otherShortFrok, OtherDress, OtherLehngaDopta;
  // The body and its arm and hand layers.
  Ref<GameObject> OtherSkinTone, OtherLeftHand, OtherHandRightFront, OtherHandLeftFront;
  Ref<GameObject> OtherHandRightFront2, OtherHandLeftFront2, OtherLeftHandpart3, OtherRightHandpart3;

  // Whole outfits: dresses (indexed by the pick over Dresses_Obj), saris, lehengas' dupattas.
  std::vector<Ref<GameObject>> OtherDresses_Collection, OtherSari_Collection, OtherLehnga_Collection;

  // The hands alone in each skin tone, for OtherLeftHandpart3 and OtherRightHandpart3 (Indian).
  std::vector<SpritePtr> LeftHandpart3Collection, RightHandpart3Collection;

  // Every part object in the order above.
  std::vector<Ref<GameObject>*> parts() {
    return {&OtherShoes, &OtherNeclace, &OtherEarings, &OtherBraclet, &OtherCrown, &OtherBag, &OtherBlushOn,
            &OtherEyeShade, &OtherLips, &OtherWigs, &OtherGlasses, &OtherBindiya, &OtherNosePin, &OtherManglsutr,
            &OtherKarily, &otherShortFrok, &OtherDress, &OtherLehngaDopta, &OtherSkinTone, &OtherLeftHand,
            &OtherHandRightFront, &OtherHandLeftFront, &OtherHandRightFront2, &OtherHandLeftFront2,
            &OtherLeftHandpart3, &OtherRightHandpart3};
  }

  void remap(const CloneMap& map) {
    for (Ref<GameObject>* r : parts()) r->remap(map);
    for (auto* list : {&OtherDresses_Collection, &OtherSari_Collection, &OtherLehnga_Collection}) {
      for (auto& r : *list) r.remap(map);
    }
  }
};

}  // namespace qv
