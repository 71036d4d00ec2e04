#pragma once
// The no-internet panel's behaviour.
//
//   start      pauses the game (time scale 0, as `configuration` says) and its sound, sends
//              "Monetization" {"InternetPopup": "Show"}.
//   onDestroy  time scale back to 1 (not to what it was), sound on, "InternetPopup": "Hide".
//   PanelRetryButton  raises OnRetryButtonClicked.
//   ShowToast  English system language: the toast "No Internet Connection!"; else the Wi-Fi
//              settings.
//   OpenWifiSettings  the Android Wi-Fi picker; on failure a log line and the toast.
#include <functional>

#include "engine/core/Behaviour.h"
#include "monetization/configurations/InternetPanelConfiguration.h"
#include "monetization/core/RuntimeEvent.h"

namespace qv {

class InternetPanelObject : public Script<InternetPanelObject> {
 public:
  static void describe(OpTable<InternetPanelObject>& ops) {
    ops.add("PanelRetryButton", &InternetPanelObject::PanelRetryButton);
    ops.add("ShowToast", &InternetPanelObject::ShowToast);
    ops.add("OpenWifiSettings", &InternetPanelObject::OpenWifiSettings);
  }

  InternetPanelConfiguration configuration;

  int SubscribeOnRetryButtonClicked(std::function<void()> handler) { return onRetry_.Add(std::move(handler)); }

  void start() override;
  void onDestroy() override;
  void PanelRetryButton();
  void ShowToast();
  void OpenWifiSettings();

 private:
  void Pause(bool paused);
  RuntimeEvent<> onRetry_;
  bool paused_ = false;
};

}  // namespace qv
