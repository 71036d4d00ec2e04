#pragma once
// Stand-in for the Android class "com.quorvane.utils.Logger" of the build: three static methods that
// write one line to the system log.
//
// The system log here is the engine log (standard error with the line's level, subject to the
// engine's echo switch, and the in-memory history) plus the file "logs/system.log" in the SDK data
// folder. In the file each line is one record: line breaks and other control characters are
// written escaped (\n, \r, \t, \xHH), everything else as it is. The file is set aside as
// "system.log.1" when it passes kMaxFileBytes.
//
// Safe to call from any thread.
#include <cstddef>
#include <string>

namespace qv::android {

class Logger {
 public:
  Logger() = delete;

  static void logMessage(const std::string& line);
  static void logWarning(const std::string& line);
  static void logError(const std::string& line);

  // `line` as it is written to the file: control characters escaped.
  static std::string escapeForFile(const std::string& line);

  static constexpr std::size_t kMaxFileBytes = 1u << 20;
};

}  // namespace qv::android
