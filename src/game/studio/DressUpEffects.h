#pragma once
// The wardrobe's sounds and particle effects, set by the scene content.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Ref.h"

namespace qv {

struct DressUpEffects {
  Ref<ParticleSystem> DressP, MakeUpP, BagP, BangleP, NeclaceP, EaringP, ShoesP, HairsP;
  std::vector<Ref<AudioSource>> SoundsArray;  // four click sounds (SoundsPlay)
  std::vector<Ref<AudioSource>> TaskArray;    // five task sounds (TaskPlay)

  void remap(const CloneMap& map) {
    for (auto* p : {&DressP, &MakeUpP, &BagP, &BangleP, &NeclaceP, &EaringP, &ShoesP, &HairsP}) p->remap(map);
    for (auto* list : {&SoundsArray, &TaskArray}) {
      for (auto& r : *list) r.remap(map);
    }
  }
};

}  // namespace qv
