#pragma once
// Keeps the runtime's log lines out of a fuzz run (one bad input logs one line, millions of them
// would only slow the run down).
#include "monetization/logger/ILoggerService.h"
#include "monetization/logger/Message.h"

namespace qv::fuzz {

class SilentLogger : public ILoggerService {
 public:
  void Log(Tag, const std::string&) override {}
  void LogWarning(Tag, const std::string&) override {}
  void LogError(Tag, const std::string&) override {}
  void LogException(Tag, const std::exception&) override {}

  static void Install() {
    static SilentLogger logger;
    Message::SetLogger(&logger);
  }
};

}  // namespace qv::fuzz
