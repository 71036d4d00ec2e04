#pragma once
// The settings AppMetrica is activated with (the SDK's own configuration object).
#include <string>

namespace qv::appmetrica {

struct AppMetricaConfig {
  std::string apiKey;  // the application's API key; never reported or logged
  bool logs = false;
  bool crashReporting = true;
  bool nativeCrashReporting = true;
  bool sessionsAutoTracking = true;
  int sessionTimeout = 10;  // seconds
  bool firstActivationAsUpdate = false;
};

}  // namespace qv::appmetrica
