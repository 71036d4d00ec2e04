#pragma once
// MonetizationServices::Analytics: forwards to the analytics manager, which drops every send until
// it is initialized (after the policy is accepted and the internet is reachable).
#include <string>
#include <vector>

#include "monetization/analytics/EventParameters.h"
#include "monetization/services/MonetizationServices.h"

namespace qv {

struct MonetizationServices::Analytics {
  static void SendEvent(const std::string& eventName);
  static void SendEvent(const std::string& eventName, const EventParameters& parameters);
  // Nests the strings as a path: {a: b} for two, {a: {b: c}} for three; one string gives {a: ""}.
  // An empty list, or one nesting deeper than kEventParametersMaxDepth, sends nothing (logged).
  static void SendAppMetricaEvent(const std::string& eventName, const std::vector<std::string>& parameters);

  // The map SendAppMetricaEvent sends for `parameters`; nullopt for an empty list, and after one
  // line for more than kEventParametersMaxDepth + 1 strings.
  static std::optional<EventParameters> AppMetricaParameterMap(const std::vector<std::string>& parameters);
};

}  // namespace qv
