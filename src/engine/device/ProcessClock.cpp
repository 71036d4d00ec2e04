#include "engine/device/ProcessClock.h"

#include <time.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace qv {
namespace {

// The fallback's zero: as early as this library's initialisers run.
const std::chrono::steady_clock::time_point kLoadedAt = std::chrono::steady_clock::now();

// Seconds since boot of the process's start, from /proc/self/stat; nullopt (logged once) when unknown.
std::optional<double> startSecondsSinceBoot() {
  static std::once_flag once;
  static std::optional<double> start;
  std::call_once(once, [] {
    std::ifstream in("/proc/self/stat");
    std::ostringstream text;
    text << in.rdbuf();
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const std::optional<uint64_t> ticks = ProcessClock::parseStartTicks(text.str());
    if (ticks && ticksPerSecond > 0) {
      start = double(*ticks) / double(ticksPerSecond);
    } else {
      Log::warning(LogTag::ProcessClock,
                   "cannot read the process's start time from /proc/self/stat; counting from the program's load");
    }
  });
  return start;
}

}  // namespace

std::optional<uint64_t> ProcessClock::parseStartTicks(std::string_view line) {
  const size_t close = line.rfind(')');
  if (close == std::string_view::npos || line.find('(') > close) return std::nullopt;
  std::string_view rest = line.substr(close + 1);
  // Fields 3 (the state) to 22 (the start time), one blank before each.
  constexpr int kFieldsAfterName = 20;
  std::string_view field;
  for (int i = 0; i < kFieldsAfterName; ++i) {
    if (rest.empty() || rest.front() != ' ') return std::nullopt;
    rest.remove_prefix(1);
    const size_t end = rest.find_first_of(" \n");
    field = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    if (field.empty()) return std::nullopt;
  }
  uint64_t ticks = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), ticks);
  if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return ticks;
}

double ProcessClock::millisecondsSinceStart() {
  timespec now{};
  if (const std::optional<double> start = startSecondsSinceBoot(); start && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    const double elapsed = double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - *start;
    if (elapsed >= 0) return elapsed * 1000.0;
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLoadedAt).count();
}

}  // namespace qv
