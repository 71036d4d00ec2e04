#include "game/analytics/AppMetrica_Calling.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/studio/DressUpTheme.h"
#include "monetization/services/MonetizationServicesAnalytics.h"

namespace qv {

namespace {

void sendThroughFacade(const std::string& eventName, const EventParameters& parameters) {
  MonetizationServices::Analytics::SendEvent(eventName, parameters);
}

}  // namespace

// A function-local static is built on first use, so setSender works however early it is called.
AppMetrica_Calling::Sender& AppMetrica_Calling::sender() {
  static Sender current = sendThroughFacade;
  return current;
}

// Calling an empty std::function throws, so an empty one is swapped for the facade and sender()
// stays callable.
void AppMetrica_Calling::setSender(Sender s) { sender() = s ? std::move(s) : Sender(sendThroughFacade); }

std::optional<std::string> AppMetrica_Calling::ThemeOf(std::string_view sceneName) {
  for (const DressUpThemeRow& t : kDressUpThemes) {
    if (t.versusScene == sceneName) return std::string(t.analyticsName);
  }
  return std::nullopt;
}

void AppMetrica_Calling::SendEvent_MainSelection(const std::string& SelectionName, const std::string& status) {
  const std::optional<std::string> theme = ThemeOf(SelectionName);
  if (!theme) return;
  try {
    EventParameters parameters = EventParameters::object();
    parameters[*theme] = status;
    sender()(kGamePlayEvent, parameters);
  } catch (const std::exception& e) {
    Log::write(LogLevel::Error, std::string("Analytics SendEvent_MainSelection Error: ") + e.what());
  }
}

}  // namespace qv
