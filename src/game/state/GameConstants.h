#pragma once
// Game-wide values of the process; only the in-game ad timer's three are used.
namespace qv {

struct GameConstants {
  static inline int clickCounter = 0;     // button clicks counted by the ad timer
  static inline bool hastoshowAd = true;  // the ad timer may show an interstitial
  static inline float timeElapsed = 0;    // seconds counted by the ad timer

  static void ResetForLaunch() {
    clickCounter = 0;
    hastoshowAd = true;
    timeElapsed = 0;
  }
};

}  // namespace qv
