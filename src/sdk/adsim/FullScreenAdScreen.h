#pragma once
// The one full-screen ad the platform shows at a time (interstitial, rewarded, app-open), for both
// ad SDK stand-ins. The ad's countdown runs on its SDK's worker clock; the close button appears
// after a short delay; a rewarded ad has earned its reward only when its countdown completed.
//
// The SDK presents an ad with its two callbacks, both run on the SDK's worker thread:
//   onCountdownDone   the countdown reached 0 (the SDK raises its reward events here)
//   onClosed          the player closed the ad (the SDK raises its hidden/closed events)
// The player (a click on the close button in the window, the scenario steps ad-close and
// ad-complete) ends it. Safe to call from any thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/adsim/AdProfile.h"

namespace qv::sdk {

class SdkWorker;

class FullScreenAdScreen {
 public:
  struct Ad {
    std::string network;  // "max", "admob"
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    std::string placement;
    double countdownSeconds = 5;
    double closeButtonSeconds = 2;
    SdkWorker* worker = nullptr;
    std::function<void()> onCountdownDone;
    std::function<void()> onClosed;
  };
  // What the overlay draws.
  struct View {
    std::string network;
    AdKind kind = AdKind::Interstitial;
    std::string placement;
    double secondsLeft = 0;
    bool closeButton = false;
    bool completed = false;
  };

  FullScreenAdScreen() = delete;

  // Puts `ad` on screen and starts its countdown; false when another ad is showing or has not
  // raised its closed events yet.
  static bool present(Ad ad);
  // An ad is on screen: from its presenting until the player closes it (the card leaves the
  // screen at once; its SDK's closed events follow on its worker).
  static bool showing();
  static std::optional<View> view();  // nothing unless showing()
  // The player closes the ad (any time, as a tap on the close button); false when none is showing.
  static bool close();
  // The player watches to the end: the countdown completes now, then the ad closes.
  static bool complete();
  // The close button's rectangle in screen pixels for a screen of `screen` size.
  static void closeButtonRect(float screenW, float screenH, float& x, float& y, float& size);
  // "Interstitial", "Rewarded", "AppOpen" of every ad presented since the last clear, oldest first.
  static std::vector<std::string> presented();
  static void clear();
};

}  // namespace qv::sdk
