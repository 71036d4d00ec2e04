/*
 * Passes events to AnalyticsManager, first turning a flat list of strings into nested parameters
 * for the AppMetrica form. SendAppMetricaEvent takes its map from AppMetricaParameterMap, and a
 * missing map stops the send.
 */
#include "monetization/services/MonetizationServicesAnalytics.h"

#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/AppMetricaAnalyticsNetwork.h"
#include "monetization/logger/Message.h"

namespace qv {

void MonetizationServices::Analytics::SendEvent(const std::string& eventName) { AnalyticsManager::SendEvent(eventName); }

void MonetizationServices::Analytics::SendEvent(const std::string& eventName, const EventParameters& parameters) {
  AnalyticsManager::SendEvent(eventName, parameters);
}

std::optional<EventParameters> MonetizationServices::Analytics::AppMetricaParameterMap(
    const std::vector<std::string>& parameters) {
  if (parameters.empty()) return std::nullopt;
  // A single string has no partner to nest, so its object is built directly with empty text as the
  // value, without going through PathText and the parser.
  if (parameters.size() < 2) {
    EventParameters map = EventParameters::object();
    map[parameters.front()] = "";
    return map;
  }
  // The strings are written as JSON strings, so a name can never change the shape of the object.
  std::string failure;
  std::optional<EventParameters> map = ParseEventParameters(AppMetricaAnalyticsNetwork::PathText(parameters), failure);
  if (!map) Message::LogWarning(Tag::Appmetrica, "AppMetrica event parameters refused: " + failure);
  return map;
}

void MonetizationServices::Analytics::SendAppMetricaEvent(const std::string& eventName,
                                                          const std::vector<std::string>& parameters) {
  std::optional<EventParameters> map = AppMetricaParameterMap(parameters);
  if (!map) {
    // A missing map has two causes. A refused parse was already logged by AppMetricaParameterMap,
    // so only the empty list is reported here.
    if (parameters.empty()) {
      Message::LogWarning(Tag::Appmetrica, "SendAppMetricaEvent \"" + eventName + "\" without parameters; not sent");
    }
    return;
  }
  SendEvent(eventName, *map);
}

}  // namespace qv
