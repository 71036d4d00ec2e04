#include "monetization/internet/InternetPanelManager.h"

#include <optional>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "monetization/configurations/ConfigurationLoader.h"
#include "monetization/configurations/InternetPanelConfiguration.h"
#include "monetization/configurations/MonetizationConfigurationsPath.h"
#include "monetization/core/PrefabLibrary.h"
#include "monetization/internet/InternetPanelObject.h"
#include "monetization/logger/Message.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/services/MonetizationServices.h"

namespace qv {
namespace {

struct PanelState {
  Ref<InternetPanelObject> panelObject;
  std::optional<InternetPanelConfiguration> configuration;
};

PanelState& panelState() {
  static PanelState s;
  return s;
}

}  // namespace

bool InternetPanelManager::InternetAvailable() { return MonetizationServices::Internet::IsAvaialble(); }

InternetPanelObject* InternetPanelManager::Panel() { return panelState().panelObject.get(); }

void InternetPanelManager::Tick() {
  timer += Time::unscaledDeltaTime();
  // With frames of 0.25 s after a reset, the timer reaches exactly 1.0 on the fourth frame and
  // still waits; the fifth, at 1.25, checks.
  if (timer <= 1.f) return;
  timer = 0;
  const bool available = InternetAvailable();
  if (available == status) return;
  // Stored before toggling, so a panel that could not be shown is not tried again by Tick until
  // availability changes. As status starts true, starting offline counts as a change.
  status = available;
  TogglePanel(available);
}

void InternetPanelManager::TogglePanel(bool internetAvailable) {
  PanelState& s = panelState();
  if (internetAvailable) {
    if (InternetPanelObject* panel = s.panelObject.get()) World::current().destroy(panel->gameObject());
    s.panelObject = nullptr;
    return;
  }
  if (!RemoteConfigManager::Configuration().ShowInternetPopup) {
    Message::LogWarning(Tag::SDK, "Failed to show internet panel because panel is disabled via remote config!");
    return;
  }
  if (s.panelObject.get()) return;
  if (!s.configuration) {
    s.configuration = ConfigurationLoader::Load<InternetPanelConfiguration>(MonetizationConfigurationsPath::Internet);
  }
  GameObject* object = PrefabLibrary::Instantiate(s.configuration->PanelPath);
  if (!object) return;
  auto* panel = object->getComponent<InternetPanelObject>();
  if (!panel) {
    Message::LogError(Tag::SDK, "The panel at \"" + s.configuration->PanelPath + "\" has no InternetPanelObject");
    World::current().destroy(*object);
    return;
  }
  panel->SubscribeOnRetryButtonClicked(OnRetryButtonClicked);
  World::current().dontDestroyOnLoad(*object);
  s.panelObject = panel;
}

void InternetPanelManager::ShowIfNoInternetAvailable() {
  if (!InternetAvailable()) TogglePanel(false);
}

void InternetPanelManager::OnRetryButtonClicked() {
  if (InternetAvailable()) TogglePanel(true);
}

void InternetPanelManager::ResetForLaunch() { panelState() = PanelState{}; }

}  // namespace qv
