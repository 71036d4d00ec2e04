#pragma once
// The rate-us prompt of the selection scenes: counts the starts of its handler and shows the
// prompt on every third one (3rd, 6th, 9th... from a fresh install) until the player has rated.
//
//   created   instance = this
//   start     showingRatePopup = false; unless "AppRate" is 1: ratePopupCount = "ratePopupCount"
//             (1 when absent); a multiple of 3 shows rateUsPopUp and sets showingRatePopup; the
//             key becomes ratePopupCount + 1. Then "StartDate" gets the current time stamp when
//             absent, oldDate is read back from it, currentDate = now.
//   RateUs    opens the game's store page (app details + the application's identifier) and
//             writes "AppRate" = 1.
//
// Time stamps are the decimal text of the 64-bit binary date-time (100 ns ticks since 0001-01-01
// in the low 62 bits, kind UTC in the top bits).
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class PopupHandler_ZK : public Script<PopupHandler_ZK> {
 public:
  static void describe(OpTable<PopupHandler_ZK>& ops) { ops.add("RateUs", &PopupHandler_ZK::RateUs); }

  static inline PopupHandler_ZK* instance = nullptr;

  int ratePopupCount = 0;
  bool showingRatePopup = false;
  Ref<GameObject> rateUsPopUp;
  int64_t currentDate = 0;
  int64_t oldDate = 0;

  void awake() override { instance = this; }
  void start() override;
  void onDestroy() override;
  void remapRefs(const CloneMap& map) override { rateUsPopUp.remap(map); }

  void RateUs();

  // The binary date-time of now (UTC).
  static int64_t NowBinary();
  // A stored stamp: decimal digits with an optional leading '-', fitting 64 bits; else nullopt.
  static std::optional<int64_t> ParseStamp(std::string_view text);
};

}  // namespace qv
