#pragma once
// Where runtime log lines go. Implementations accept calls from any thread.
#include <exception>
#include <string>

#include "monetization/logger/Tag.h"

namespace qv {

class ILoggerService {
 public:
  virtual ~ILoggerService() = default;
  virtual void Log(Tag tag, const std::string& message) = 0;
  virtual void LogWarning(Tag tag, const std::string& message) = 0;
  virtual void LogError(Tag tag, const std::string& message) = 0;
  virtual void LogException(Tag tag, const std::exception& exception) = 0;

  // "[SDK] message": the line every logger writes.
  static std::string FormatLine(Tag tag, const std::string& message);
  // "Exception > Message : <what>, StackTrace : <trace>" (C++ exceptions carry no trace).
  static std::string FormatException(const std::exception& exception);
};

}  // namespace qv
