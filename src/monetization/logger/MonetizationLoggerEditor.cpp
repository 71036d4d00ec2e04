/*
 * Formats messages with the base class's helper and writes them to the engine log, with the
 * severity as a log level.
 */
#include "monetization/logger/MonetizationLoggerEditor.h"

#include "engine/core/Log.h"

namespace qv {

void MonetizationLoggerEditor::Log(Tag tag, const std::string& message) {
  // The qv:: prefix points at the engine's Log class, not at this class's own Log method.
  qv::Log::write(LogLevel::Info, FormatLine(tag, message));
}

void MonetizationLoggerEditor::LogWarning(Tag tag, const std::string& message) {
  qv::Log::write(LogLevel::Warning, FormatLine(tag, message));
}

void MonetizationLoggerEditor::LogError(Tag tag, const std::string& message) {
  qv::Log::write(LogLevel::Error, FormatLine(tag, message));
}

void MonetizationLoggerEditor::LogException(Tag tag, const std::exception& exception) {
  LogError(tag, FormatException(exception));
}

}  // namespace qv
