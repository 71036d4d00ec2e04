#include "sdk/android/Logger.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/device/DataFolderNames.h"
#include "sdk/SdkEnvironment.h"

namespace qv::android {
namespace {

// The system log and the one older file it rotates to.
[[maybe_unused]] const bool kSystemLogNamed =
    DataFolderNames::game().add("logs/system.log") && DataFolderNames::game().add("logs/system.log.1");

std::mutex& fileMutex() {
  static std::mutex m;
  return m;
}

void writeLine(LogLevel level, const std::string& line) {
  Log::write(level, line);
  const std::string file = sdk::SdkEnvironment::fileFor("logs/system.log");
  if (file.empty()) return;
  const char* prefix = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "I ";
  // Covers the size check, rename and append together, so threads cannot rotate the file twice or
  // mix their lines.
  std::lock_guard lock(fileMutex());
  std::error_code ec;
  // On failure, such as a file not yet created, file_size returns a huge value, so the error code
  // must be checked too.
  if (std::filesystem::file_size(file, ec) > Logger::kMaxFileBytes && !ec) {
    std::filesystem::rename(file, file + ".1", ec);
  }
  std::ofstream out(file, std::ios::app);
  out << prefix << Logger::escapeForFile(line) << '\n';
}

}  // namespace

void Logger::logMessage(const std::string& line) { writeLine(LogLevel::Info, line); }
void Logger::logWarning(const std::string& line) { writeLine(LogLevel::Warning, line); }
void Logger::logError(const std::string& line) { writeLine(LogLevel::Error, line); }

std::string Logger::escapeForFile(const std::string& line) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(line.size());
  // Unsigned, so bytes from 0x80 up, as in UTF-8 text, are not taken for negative control
  // characters.
  for (unsigned char c : line) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          // Byte 0x1B splits into 1 and 11 and comes out as \x1B.
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

}  // namespace qv::android
