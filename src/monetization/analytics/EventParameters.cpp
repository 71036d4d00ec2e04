/*
 * Parses event text through JsonText and accepts only an object at the top; repeated names are
 * handed over before that check, so they arrive even when it fails.
 */
#include "monetization/analytics/EventParameters.h"

namespace qv {

std::optional<EventParameters> ParseEventParameters(std::string_view text, std::string& failure,
                                                    std::vector<std::string>* repeated) {
  EventParameters parameters;
  std::vector<std::string> names;
  if (!JsonText::parse(text, parameters, failure, names)) return std::nullopt;
  if (repeated) *repeated = std::move(names);
  if (!parameters.is_object()) {
    failure = "not a JSON object";
    return std::nullopt;
  }
  return parameters;
}

}  // namespace qv
