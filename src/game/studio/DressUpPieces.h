#pragma once
// The garment objects beside the character's slots: whole garments and the extra pieces that
// complete particular garments.
//
// Collections hold one whole garment object per item number: `Dresses_Obj` (the dresses of the
// Indian, Formal, Egyption and Arabic scenes), `Lehngy_Doptas` (Indian: the dupatta of each
// lehenga), `Sari_Collection` (Indian: one sari per mexi item). The 20 extra pieces (backs, fronts,
// dupatta parts) are hidden together by RemoveAllBacks and shown one by one by the after-wearing
// reveals.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace qv {

struct DressUpPieces {
  std::vector<Ref<GameObject>> Dresses_Obj, Lehngy_Doptas, Sari_Collection;

  Ref<GameObject> LehngaDopata, SariDopata, Dpta8Part, Dpta9Part, DressPart3, DressPart5, DressPart7,
      DressPart10, DressPart13, Sari14part, DressBack7, DressBack12, DressBack14, DressBack16, DressBack19,
      DressBack20, D1front, D3front, D4Front, D7frontEgypt;

  static constexpr int kExtraCount = 20;
  // The extra pieces in the order listed above.
  std::array<Ref<GameObject>*, kExtraCount> extras() {
    return {&LehngaDopata, &SariDopata, &Dpta8Part, &Dpta9Part, &DressPart3, &DressPart5, &DressPart7,
            &DressPart10, &DressPart13, &Sari14part, &DressBack7, &DressBack12, &DressBack14, &DressBack16,
            &DressBack19, &DressBack20, &D1front, &D3front, &D4Front, &D7frontEgypt};
  }

  void remap(const CloneMap& map) {
    for (auto* list : {&Dresses_Obj, &Lehngy_Doptas, &Sari_Collection}) {
      for (auto& r : *list) r.remap(map);
    }
    for (Ref<GameObject>* r : extras()) r->remap(map);
  }
};

}  // namespace qv
