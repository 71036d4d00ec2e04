#pragma once
// Stand-in for the AppMetrica SDK: activation with its configuration, events with JSON text, ad
// revenue, external attribution and unhandled exceptions.
//
// Every report goes to the outbox of the service "appmetrica" (sdk/Outbox.h): kept in memory and
// appended as one JSON line to "outbox/appmetrica.jsonl". Reports before Activate are dropped with
// one log line, as the real SDK ignores them. Event parameters that are not a JSON object are
// dropped from the report (logged); the event itself is still reported. The API key never leaves
// the stand-in.
//
// Safe to call from any thread.
#include <string>

#include "sdk/appmetrica/AdRevenue.h"
#include "sdk/appmetrica/AppMetricaConfig.h"
#include "sdk/appmetrica/ExternalAttribution.h"

namespace qv::appmetrica {

class AppMetrica {
 public:
  AppMetrica() = delete;

  // A second activation is ignored; an empty API key is refused (logged).
  static void Activate(const AppMetricaConfig& config);
  static bool IsActivated();

  static void ReportEvent(const std::string& name);
  // `json`: the parameters as JSON object text ("" for none).
  static void ReportEvent(const std::string& name, const std::string& json);
  static void ReportAdRevenue(const AdRevenue& revenue);
  static void ReportExternalAttribution(const ExternalAttribution& attribution);
  static void ReportUnhandledException(const std::string& type, const std::string& message,
                                       const std::string& stackTrace);

  // Back to not activated (a new launch of the process, a test).
  static void Reset();
};

}  // namespace qv::appmetrica
