/*
 * Formats each message with the base class's helper and passes the line to the Android logger call
 * for its severity.
 */
#include "monetization/logger/MonetizationLoggerAndroid.h"

#include "sdk/android/Logger.h"

namespace qv {

void MonetizationLoggerAndroid::Log(Tag tag, const std::string& message) {
  android::Logger::logMessage(FormatLine(tag, message));
}

void MonetizationLoggerAndroid::LogWarning(Tag tag, const std::string& message) {
  android::Logger::logWarning(FormatLine(tag, message));
}

void MonetizationLoggerAndroid::LogError(Tag tag, const std::string& message) {
  android::Logger::logError(FormatLine(tag, message));
}

void MonetizationLoggerAndroid::LogException(Tag tag, const std::exception& exception) {
  // Goes through LogError, so an exception gets the tag prefix and error level in one line.
  LogError(tag, FormatException(exception));
}

}  // namespace qv
