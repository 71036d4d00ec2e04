#pragma once
// The runtime logger for desktop runs inside the engine's editor: the same "[Tag] message" lines,
// written to the engine's console (the engine log) as information, warning or error.
#include "monetization/logger/ILoggerService.h"

namespace qv {

class MonetizationLoggerEditor : public ILoggerService {
 public:
  void Log(Tag tag, const std::string& message) override;
  void LogWarning(Tag tag, const std::string& message) override;
  void LogError(Tag tag, const std::string& message) override;
  void LogException(Tag tag, const std::exception& exception) override;
};

}  // namespace qv
