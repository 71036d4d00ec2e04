/*
 * Reads the activation settings over built-in defaults. Read overwrites only fields the record
 * holds, so an empty record leaves ApiKey empty, SessionTimeout at 10 and Logs off.
 */
#pragma once
// Settings AppMetrica is activated with.
#include <string>

#include "monetization/configurations/RecordReader.h"

namespace qv {

struct AppMetricaConfiguration {
  std::string ApiKey;  // never logged or reported
  bool Logs = false;
  bool CrashReporting = true;
  bool NativeCrashReporting = true;
  bool SessionsAutoTracking = true;
  int SessionTimeout = 10;  // seconds

  void Read(RecordReader& r) {
    r.Read("ApiKey", ApiKey);
    r.Read("Logs", Logs);
    r.Read("CrashReporting", CrashReporting);
    r.Read("NativeCrashReporting", NativeCrashReporting);
    r.Read("SessionsAutoTracking", SessionsAutoTracking);
    r.Read("SessionTimeout", SessionTimeout);
  }
};

}  // namespace qv
