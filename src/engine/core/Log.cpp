#include "engine/core/Log.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

namespace qv {
namespace {

constexpr size_t kHistoryLimit = 20000;

struct LogState {
  std::mutex mutex;
  std::deque<std::string> history;
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextId = 1;
  bool echo = false;
};

LogState& logState() {
  static LogState s;
  return s;
}

std::string format(std::string_view tag, std::string_view message) {
  std::string line;
  // The 3 is room for the brackets and the space.
  line.reserve(tag.size() + message.size() + 3);
  line += '[';
  line += tag;
  line += "] ";
  line += message;
  return line;
}

}  // namespace

void Log::write(LogLevel level, std::string_view line) {
  LogState& s = logState();
  std::vector<std::pair<int, Listener>> listeners;
  {
    std::lock_guard lock(s.mutex);
    s.history.emplace_back(line);
    if (s.history.size() > kHistoryLimit) s.history.pop_front();
    if (s.echo || level != LogLevel::Info) {
      const char* prefix = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "I ";
      std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
    listeners = s.listeners;
  }
  for (auto& [id, listener] : listeners) listener(level, line);
}

void Log::info(std::string_view tag, std::string_view message) { write(LogLevel::Info, format(tag, message)); }
void Log::warning(std::string_view tag, std::string_view message) { write(LogLevel::Warning, format(tag, message)); }
void Log::error(std::string_view tag, std::string_view message) { write(LogLevel::Error, format(tag, message)); }

void Log::setEcho(bool on) {
  std::lock_guard lock(logState().mutex);
  logState().echo = on;
}

std::vector<std::string> Log::history() {
  std::lock_guard lock(logState().mutex);
  return {logState().history.begin(), logState().history.end()};
}

bool Log::contains(std::string_view text) {
  std::lock_guard lock(logState().mutex);
  return std::any_of(logState().history.begin(), logState().history.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Log::clearHistory() {
  std::lock_guard lock(logState().mutex);
  logState().history.clear();
}

int Log::addListener(Listener listener) {
  std::lock_guard lock(logState().mutex);
  int id = logState().nextId++;
  logState().listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::removeListener(int id) {
  std::lock_guard lock(logState().mutex);
  auto& l = logState().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [&](auto& p) { return p.first == id; }), l.end());
}

void assertFailed(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "assertion failed: %s (%s) at %s:%d\n", message, condition, file, line);
  std::abort();
}

}  // namespace qv
