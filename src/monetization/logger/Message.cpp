/*
 * Forwards each static log call to the logger installed at that moment, or to a built-in Android
 * logger when none is.
 */
#include "monetization/logger/Message.h"

#include <atomic>

#include "monetization/logger/MonetizationLoggerAndroid.h"

namespace qv {
namespace {

MonetizationLoggerAndroid& androidLogger() {
  // Built on first use; the language makes that initialisation thread-safe.
  static MonetizationLoggerAndroid logger;
  return logger;
}

std::atomic<ILoggerService*> m_logger{nullptr};

}  // namespace

ILoggerService& Message::Logger() {
  // Acquire pairs with the release in SetLogger, so a thread that sees a new pointer also sees the
  // object constructed before it was installed.
  ILoggerService* l = m_logger.load(std::memory_order_acquire);
  return l ? *l : androidLogger();
}

void Message::SetLogger(ILoggerService* logger) { m_logger.store(logger, std::memory_order_release); }

void Message::Log(Tag tag, const std::string& message) { Logger().Log(tag, message); }
void Message::LogWarning(Tag tag, const std::string& message) { Logger().LogWarning(tag, message); }
void Message::LogError(Tag tag, const std::string& message) { Logger().LogError(tag, message); }
void Message::LogException(Tag tag, const std::exception& exception) { Logger().LogException(tag, exception); }

}  // namespace qv
