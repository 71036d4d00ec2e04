#pragma once
// The no-internet panel: at most one on screen, shown while the device is offline.
//
//   Tick                     (in the runner's loop when the panel watches continuously) every
//                            frame adds the unscaled delta to `timer`; past 1 s it resets it and,
//                            when the availability differs from `status`, toggles the panel. The
//                            timer starts at 2, so the first frame checks at once.
//   TogglePanel(false)       with the remote ShowInternetPopup off: only the warning "Failed to
//                            show internet panel because panel is disabled via remote config!".
//                            Else, when none is up, the panel at the configuration's PanelPath,
//                            kept across scene loads, its retry button wired.
//   TogglePanel(true)        the panel, if any, is destroyed.
//   ShowIfNoInternetAvailable  offline: TogglePanel(false).
//   OnRetryButtonClicked     online: the panel closes; offline: nothing.
// Main thread only.
#include "engine/core/Ref.h"
#include "monetization/core/ITickable.h"

namespace qv {

class InternetPanelObject;

class InternetPanelManager : public ITickable {
 public:
  void Tick() override;

  static bool InternetAvailable();
  static void ShowIfNoInternetAvailable();
  static void TogglePanel(bool internetAvailable);
  static void OnRetryButtonClicked();
  // The panel on screen, or nullptr.
  static InternetPanelObject* Panel();
  // No panel known, the configuration loaded again on next need (a new launch).
  static void ResetForLaunch();

  float timer = 2;
  bool status = true;
};

}  // namespace qv
