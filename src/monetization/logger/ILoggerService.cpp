/*
 * Builds the text of log lines in one place, so that loggers with different outputs produce the
 * same format.
 */
#include "monetization/logger/ILoggerService.h"

namespace qv {

std::string ILoggerService::FormatLine(Tag tag, const std::string& message) {
  std::string line;
  const std::string_view name = TagName(tag);
  // The 3 covers '[' and "] ": "[SDK] ready" takes 3 + 5 + 3 = 11 characters.
  line.reserve(name.size() + message.size() + 3);
  line += '[';
  line += name;
  line += "] ";
  line += message;
  return line;
}

std::string ILoggerService::FormatException(const std::exception& exception) {
  return std::string("Exception > Message : ") + exception.what() + ", StackTrace : ";
}

}  // namespace qv
