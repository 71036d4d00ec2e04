#pragma once
// Settings of the Adjust SDK: app token, environment and log level.
#include <string>

#include "monetization/configurations/RecordReader.h"

namespace qv {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AdjustConfiguration {
  std::string AppToken;  // never logged
  AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
  AdjustLogLevel LogLevel = AdjustLogLevel::Info;

  void Read(RecordReader& r) {
    r.Read("AppToken", AppToken);
    r.ReadEnum("Environment", Environment, {"Sandbox", "Production"});
    r.ReadEnum("LogLevel", LogLevel, {"Verbose", "Debug", "Info", "Warn", "Error", "Assert", "Suppress"});
  }
};

}  // namespace qv
