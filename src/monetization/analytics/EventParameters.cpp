#include "monetization/analytics/EventParameters.h"

#include <vector>

namespace qv {

std::optional<EventParameters> ParseEventParameters(std::string_view text, std::string& failure) {
  EventParameters parameters;
  std::vector<std::string> repeated;
  if (!JsonText::parse(text, parameters, failure, repeated)) return std::nullopt;
  if (!parameters.is_object()) {
    failure = "not a JSON object";
    return std::nullopt;
  }
  return parameters;
}

}  // namespace qv
