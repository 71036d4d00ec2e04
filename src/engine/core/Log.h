#pragma once
// Engine log: one line per event, "[Subsystem] message"; the engine's subsystem tags are in LogTag.h.
//
// Error policy for the whole code base:
//  - Programmer errors (a broken invariant, a call that can never be right) assert with a message
//    through QV_ASSERT.
//  - Data and runtime faults (a corrupt store, a missing picture, bad JSON, an unknown operation name)
//    write one log line with the subsystem tag, naming what and where, and return usable data. A
//    running game never crashes on bad data.
//
// Safe to call from any thread. Lines are echoed to standard error (info lines only when echo is on)
// and kept in a bounded history that tests and the scenario runner read.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogTag.h"

namespace qv {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void info(std::string_view tag, std::string_view message);
  static void warning(std::string_view tag, std::string_view message);
  static void error(std::string_view tag, std::string_view message);
  // Writes an already formatted line as it is.
  static void write(LogLevel level, std::string_view line);

  // Echo of info lines to standard error; warnings and errors are always echoed. Default: off.
  static void setEcho(bool on);
  // Lines written so far (at most the last 20,000), oldest first.
  static std::vector<std::string> history();
  // True when a line containing `text` was written since the last clear.
  static bool contains(std::string_view text);
  static void clearHistory();

  // A listener sees every line (for example a file writer); returns an id for removal.
  using Listener = std::function<void(LogLevel, std::string_view)>;
  static int addListener(Listener listener);
  static void removeListener(int id);
};

[[noreturn]] void assertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace qv

#define QV_ASSERT(cond, msg) \
  do { if (!(cond)) ::qv::assertFailed(#cond, msg, __FILE__, __LINE__); } while (0)
