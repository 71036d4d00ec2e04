#pragma once
// Starts the hub's card animation once the rate-us prompt is out of the way.
//
//   start           instance.claim(*this); "Wait" 0.3 s later
//   Wait            nothing while the player has not rated and the current rate-us handler shows
//                   its prompt (the star panel calls PlayAfterPanel when it closes); otherwise
//                   PlayAfterPanel
//   PlayAfterPanel  the card holder of the country variant (IndiObj for the default 0, else
//                   VelmoranObj): its animator enabled, state "Cards2" played
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace qv {

class PlayAnimAfter : public Script<PlayAnimAfter> {
 public:
  static void describe(OpTable<PlayAnimAfter>& ops) {
    ops.add("Wait", &PlayAnimAfter::Wait);
    ops.add("PlayAfterPanel", &PlayAnimAfter::PlayAfterPanel);
  }

  static inline Singleton<PlayAnimAfter> instance;

  Ref<GameObject> IndiObj;
  Ref<GameObject> VelmoranObj;

  static constexpr float kDelay = 0.3f;
  static constexpr const char* kCardsState = "Cards2";

  void start() override;
  void remapRefs(const CloneMap& map) override {
    IndiObj.remap(map);
    VelmoranObj.remap(map);
  }

  void Wait();
  void PlayAfterPanel();
};

}  // namespace qv
