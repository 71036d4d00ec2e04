#pragma once
// The runtime logger of the device build: hands each "[Tag] message" line to the Android class
// "com.quorvane.utils.Logger" ("logMessage", "logWarning", "logError").
#include "monetization/logger/ILoggerService.h"

namespace qv {

class MonetizationLoggerAndroid : public ILoggerService {
 public:
  void Log(Tag tag, const std::string& message) override;
  void LogWarning(Tag tag, const std::string& message) override;
  void LogError(Tag tag, const std::string& message) override;
  void LogException(Tag tag, const std::exception& exception) override;
};

}  // namespace qv
