#include "monetization/core/MonetizationRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/configurations/ConfigurationLoader.h"
#include "monetization/configurations/InternetPanelConfiguration.h"
#include "monetization/configurations/MonetizationConfigurationsPath.h"
#include "monetization/core/RuntimeEvent.h"
#include "monetization/delayed/DelayedActionManager.h"
#include "monetization/dispatcher/ThreadDispatcher.h"
#include "monetization/internet/InternetPanelManager.h"
#include "monetization/logger/Message.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "sdk/adsim/SdkWorker.h"
#include "sdk/admob/AppStateEventNotifier.h"

namespace qv {
namespace {

// Created on first use, so code can subscribe before a runner exists, and handlers stay until they
// are removed or cleared.
RuntimeEvent<bool>& onAppFocus() {
  static RuntimeEvent<bool> e;
  return e;
}

}  // namespace

int MonetizationRunner::SubscribeOnAppFocus(std::function<void(bool)> handler) { return onAppFocus().Add(std::move(handler)); }
void MonetizationRunner::UnsubscribeOnAppFocus(int id) { onAppFocus().Remove(id); }
void MonetizationRunner::ClearOnAppFocus() { onAppFocus().Clear(); }

void MonetizationRunner::start() {
  tickablesCount = 0;
  tickables[tickablesCount++] = &ThreadDispatcher::GetTickable();
  tickables[tickablesCount++] = &DelayedActionManager::GetTickable();
  // A missing or bad record is logged by the loader; the two core services still tick.
  const auto internet = ConfigurationLoader::Load<InternetPanelConfiguration>(MonetizationConfigurationsPath::Internet);
  // Both conditions are read once, here: turning ShowInternetPopup on later does not add the
  // manager to the loop.
  if (internet.Visibility == PanelVisibility::UpdateLoop &&
      RemoteConfigManager::Configuration().ShowInternetPopup) {
    internetPanel.emplace();
    // Points into this runner's own optional, so the entry is valid only while that optional keeps
    // its value. This is the third and last slot of the array.
    tickables[tickablesCount++] = &*internetPanel;
  }
  world().dontDestroyOnLoad(gameObject());
  appStateSubscription = admob::AppStateEventNotifier::AppStateChanged().Add([](admob::AppState state) {
    Message::Log(Tag::Admob, std::string("AppStateChanged: ") + admob::AppStateName(state));
    if (state == admob::AppState::Foreground) AdsManager::ShowAppOpen();
  });
}

void MonetizationRunner::update() {
  // The ad timers read engine time from the SDK threads; the SDKs' clocks follow the frame.
  AdsManager::PublishTime(Time::time());
  // Unscaled time keeps the SDK clocks moving while the internet panel holds the time scale at 0.
  sdk::SdkWorker::frame(world().time().unscaledTime);
  for (int i = 0; i < tickablesCount; ++i) tickables[static_cast<size_t>(i)]->Tick();
}

void MonetizationRunner::onApplicationPause(bool paused) {
  Message::Log(Tag::AppCycle, std::string("OnApplicationPause : ") + Message::Bool(paused));
}

void MonetizationRunner::onApplicationFocus(bool focused) {
  Message::Log(Tag::AppCycle, std::string("OnApplicationFocus : ") + Message::Bool(focused));
  onAppFocus().Invoke(focused);
}

void MonetizationRunner::onApplicationQuit() {
  // The ad SDKs' threads stop first: a task they are running finishes, the rest is dropped, so
  // nothing of theirs reaches the runtime's ad units while the process winds down, and what they
  // queued on the dispatcher is all there. The world hears of the quit before the store's last
  // flush; nothing ticks after it.
  sdk::SdkWorker::clearAll();
  ThreadDispatcher::GetTickable().Tick();
}

void MonetizationRunner::onDestroy() {
  RemoteConfigManager::Dispose();
  // 0 means no subscription, which is the case when the object is destroyed before start ran.
  if (appStateSubscription) admob::AppStateEventNotifier::AppStateChanged().Remove(appStateSubscription);
  appStateSubscription = 0;
}

}  // namespace qv
