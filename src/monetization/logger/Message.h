#pragma once
// The runtime's one static logger: every runtime class writes "[Tag] message" lines through it.
//
//   Message::Log(Tag::Consent, "GatherConsent");   // [Consent] GatherConsent
//
// The runtime does not test MonetizationConstants::UseLogs before logging (the dispatcher does).
// Callable from any thread.
#include <exception>
#include <string>

#include "monetization/logger/ILoggerService.h"

namespace qv {

class Message {
 public:
  Message() = delete;

  static void Log(Tag tag, const std::string& message);
  static void LogWarning(Tag tag, const std::string& message);
  static void LogError(Tag tag, const std::string& message);
  static void LogException(Tag tag, const std::exception& exception);
  // A flag as the runtime's lines write it: "True" or "False".
  static const char* Bool(bool value) { return value ? "True" : "False"; }

  // The logger lines go to (initially a MonetizationLoggerAndroid). nullptr restores that one.
  // The caller keeps ownership and keeps `logger` alive while it is in use.
  static void SetLogger(ILoggerService* logger);
  static ILoggerService& Logger();
};

}  // namespace qv
