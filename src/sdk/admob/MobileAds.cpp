#include "sdk/admob/MobileAds.h"

#include <atomic>
#include <mutex>

#include "engine/device/Application.h"
#include "sdk/adsim/AdViews.h"
#include "sdk/admob/AdmobSim.h"
#include "sdk/admob/AppStateEventNotifier.h"

namespace qv::admob {
namespace {

std::atomic<bool> g_onMainThread{false};
std::atomic<bool> g_started{false};
std::atomic<bool> g_initialized{false};
std::atomic<bool> g_lastPaused{false};

std::mutex& configMutex() {
  static std::mutex m;
  return m;
}
RequestConfiguration& config() {
  static RequestConfiguration c;
  return c;
}

// The platform's pause changes, seen once per frame on the main thread.
void pollAppState() {
  const bool paused = Application::isPaused();
  // The exchange compares and stores in one step, so an event is raised on a change only, not on
  // each frame spent paused.
  if (paused == g_lastPaused.exchange(paused)) return;
  AppStateEventNotifier::AppStateChanged().Invoke(paused ? AppState::Background : AppState::Foreground);
}

}  // namespace

namespace sim {

sdk::SdkWorker& worker() {
  static sdk::SdkWorker w("admob");
  static const bool hooked = [] {
    sdk::SdkWorker::addFrameHook(pollAppState);
    return true;
  }();
  (void)hooked;
  return w;
}

bool started() { return g_initialized.load(); }

void deliver(std::function<void()> raise) {
  if (g_onMainThread.load()) {
    worker().postToMain(std::move(raise));
  } else {
    raise();
  }
}

LoadAdError loadError(const sdk::AdFormatProfile& f) {
  // A profile code of 0 means the default for the outcome: NoFill then gives 3. Fail with code 2
  // becomes a network error, and with 0 an internal one.
  if (f.outcome == sdk::AdOutcome::NoFill) return {f.code ? f.code : ErrorCode::NoFill, "No fill."};
  const int code = f.code ? f.code : ErrorCode::InternalError;
  return {code, code == ErrorCode::NetworkError ? "Network error." : "Internal error."};
}

}  // namespace sim

void MobileAds::Initialize(std::function<void(InitializationStatus)> onComplete) {
  // A repeated call returns here and its callback is not run.
  if (g_started.exchange(true)) return;
  const sdk::AdNetworkProfile profile = sdk::AdProfiles::get(sim::kNetwork);
  sim::worker().post(profile.initSeconds, [onComplete = std::move(onComplete)] {
    // Set before the callback is delivered, so the callback can already load ads.
    g_initialized.store(true);
    sim::deliver([onComplete] {
      if (onComplete) onComplete(InitializationStatus{});
    });
  });
}

bool MobileAds::IsInitialized() { return g_initialized.load(); }

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  std::lock_guard lock(configMutex());
  config() = configuration;
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
  std::lock_guard lock(configMutex());
  return config();
}

void MobileAds::SetiOSAppPauseOnBackground(bool) {}

void MobileAds::RaiseAdEventsOnUnityMainThread(bool onMainThread) { g_onMainThread.store(onMainThread); }

void MobileAds::Reset() {
  sim::worker().clear();
  g_started.store(false);
  g_initialized.store(false);
  g_onMainThread.store(false);
  // Seeded with the current state so that the next poll doesn't report an old pause as a change.
  g_lastPaused.store(Application::isPaused());
  SetRequestConfiguration({});
  AppStateEventNotifier::AppStateChanged().Clear();
}

}  // namespace qv::admob
