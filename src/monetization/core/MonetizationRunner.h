#pragma once
// The runtime's behaviour on the persistent scene object "MonetizationObject": ticks the runtime's
// services every frame and reports application focus.
//
//   start    tickables in order: the dispatcher, the delayed actions, then (only when the internet
//            panel watches in the update loop and the remote ShowInternetPopup is on) the internet
//            panel manager. The count is fixed here; the object survives scene loads.
//            Subscribes to the AdMob application-state notifier: "AppStateChanged: " and, on
//            return to the foreground, the ads manager's ShowAppOpen.
//   update   publishes engine time to the ad timers, steps the ad SDKs' clocks, then Tick() on
//            the first tickablesCount entries, in order. Allocates nothing.
//   pause    logged (tag AppCycle).
//   focus    logged (tag AppCycle), then OnAppFocus(focused).
//   quit     stops the ad SDKs' threads (sdk::SdkWorker::clearAll: a running task finishes, the
//            waiting ones are dropped), then runs what the SDK threads queued on the dispatcher
//            since the last frame (the revenue campaign's stored sum among it), so that the
//            store's last flush keeps it.
#include <array>
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "monetization/core/ITickable.h"
#include "monetization/internet/InternetPanelManager.h"

namespace qv {

class MonetizationRunner : public Script<MonetizationRunner> {
 public:
  // Subscribe to focus changes (true: gained); returns an id for unsubscribing.
  static int SubscribeOnAppFocus(std::function<void(bool)> handler);
  static void UnsubscribeOnAppFocus(int id);
  static void ClearOnAppFocus();

  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;
  void onApplicationQuit() override;
  void onDestroy() override;

  int TickablesCount() const { return tickablesCount; }

 private:
  std::array<ITickable*, 3> tickables{};
  std::optional<InternetPanelManager> internetPanel;  // in the list when it watches
  int tickablesCount = 0;
  int appStateSubscription = 0;
};

}  // namespace qv
