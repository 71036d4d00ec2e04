/*
 * Turns a versus scene's name into a theme key and sends the status under that key.
 * SendEvent_MainSelection looks up the theme, builds the parameters and calls the current sender,
 * which is the facade unless setSender has replaced it.
 */
#include "game/analytics/AppMetrica_Calling.h"

#include <exception>

#include "engine/core/Log.h"
#include "monetization/services/MonetizationServicesAnalytics.h"

namespace qv {

namespace {

struct VersusTheme {
  std::string_view scene;
  const char* theme;
};
constexpr VersusTheme kVersusThemes[] = {
    {"Multi-Velmoran Princess-AB1", "Velmoran"}, {"Multi-Egyption Princess-AB1", "Egyption"},
    {"Multi-Arabic Princess-AB1", "Arabic"},     {"Multi-Indian Princess-AB1", "Indian"},
    {"Multi-Formal Princess-AB1", "Formal"},
};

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
  for (const VersusTheme& v : kVersusThemes) {
    // The match is exact and case-sensitive, so a renamed scene stops sending until the table
    // follows.
    if (v.scene == sceneName) return std::string(v.theme);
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
