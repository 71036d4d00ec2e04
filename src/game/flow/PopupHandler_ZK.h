#pragma once
// The rate-us prompt of the selection scenes: counts the starts of its handler and shows the
// prompt on every third one (3rd, 6th, 9th... from a fresh install) until the player has rated.
//
//   created   instance = this
//   start     showingRatePopup = false; unless "AppRate" is 1: ratePopupCount = "ratePopupCount"
//             (1 when absent); a multiple of 3 shows rateUsPopUp and sets showingRatePopup; the
//             key becomes ratePopupCount + 1. Then "StartDate" gets the current time stamp when
//             absent, oldDate is read back from it, currentDate = now (both local date-times).
//   RateUs    opens the game's store page (app details + the application's identifier) and
//             writes "AppRate" = 1.
//
// "StartDate" is the decimal text of the binary form of a local date-time (DateTime.h).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace qv {

class PopupHandler_ZK : public Script<PopupHandler_ZK> {
 public:
  static void describe(OpTable<PopupHandler_ZK>& ops) { ops.add("RateUs", &PopupHandler_ZK::RateUs); }

  static inline Singleton<PopupHandler_ZK> instance;

  int ratePopupCount = 0;
  bool showingRatePopup = false;
  Ref<GameObject> rateUsPopUp;
  int64_t currentDate = 0;  // local ticks
  int64_t oldDate = 0;      // local ticks

  void awake() override { instance.claim(*this); }
  void start() override;
  void remapRefs(const CloneMap& map) override { rateUsPopUp.remap(map); }

  void RateUs();
};

}  // namespace qv
