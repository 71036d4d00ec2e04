#include "monetization/services/MonetizationServicesAnalytics.h"

#include "monetization/logger/Message.h"

namespace qv {
namespace {

// Reused for every call, as the runtime keeps one shared text buffer (main thread only).
std::string& sharedBuffer() {
  static std::string buffer;
  return buffer;
}

}  // namespace

// No analytics manager in the build yet: sends have no target.
void MonetizationServices::Analytics::SendEvent(const std::string&) {}
void MonetizationServices::Analytics::SendEvent(const std::string&, const EventParameters&) {}

std::optional<EventParameters> MonetizationServices::Analytics::AppMetricaParameterMap(
    const std::vector<std::string>& parameters) {
  if (parameters.empty()) return std::nullopt;
  if (parameters.size() < 2) {
    EventParameters map = EventParameters::object();
    map[parameters.front()] = "";
    return map;
  }
  std::string& text = sharedBuffer();
  text.clear();
  // Each string is written as a JSON string (quotes and backslashes escaped), so a name can never
  // change the shape of the object.
  for (size_t i = 0; i + 1 < parameters.size(); ++i) {
    text += '{';
    text += nlohmann::json(parameters[i]).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += ':';
  }
  text += nlohmann::json(parameters.back()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text.append(parameters.size() - 1, '}');
  std::string failure;
  std::optional<EventParameters> map = ParseEventParameters(text, failure);
  if (!map) Message::LogWarning(Tag::Appmetrica, "AppMetrica event parameters refused: " + failure);
  return map;
}

void MonetizationServices::Analytics::SendAppMetricaEvent(const std::string& eventName,
                                                          const std::vector<std::string>& parameters) {
  std::optional<EventParameters> map = AppMetricaParameterMap(parameters);
  if (!map) {
    if (parameters.empty()) {
      Message::LogWarning(Tag::Appmetrica, "SendAppMetricaEvent \"" + eventName + "\" without parameters; not sent");
    }
    return;
  }
  SendEvent(eventName, *map);
}

}  // namespace qv
