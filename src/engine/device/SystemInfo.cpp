#include "engine/device/SystemInfo.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace qv {
namespace {

struct SystemState {
  std::optional<int> memoryOverride;
  std::optional<std::string> languageOverride;
  std::optional<int> measured;
  bool logged = false;
};

SystemState& systemState() {
  static SystemState s;
  return s;
}

}  // namespace

// The first line starting with "MemTotal:" decides, and a malformed one ends the search.
// "MemTotal:  16318480 kB" gives 16318480 / 1024 = 15936, rounded down.
std::optional<int> SystemInfo::parseMemTotalMb(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.rfind("MemTotal:", 0) != 0) continue;
    line.remove_prefix(9);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    unsigned long long kb = 0;
    auto [rest, ec] = std::from_chars(line.data(), line.data() + line.size(), kb);
    // A number too large for the type also ends here, through the error code.
    if (ec != std::errc{} || rest == line.data()) return std::nullopt;
    std::string_view unit(rest, size_t(line.data() + line.size() - rest));
    while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
    while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\r')) unit.remove_suffix(1);
    if (unit != "kB") return std::nullopt;
    const unsigned long long mb = kb / 1024;
    // Less than 1024 kB would round to 0 and is refused; the upper bound keeps the cast to int in
    // range.
    if (mb < 1 || mb > (1ull << 30)) return std::nullopt;
    return int(mb);
  }
  return std::nullopt;
}

int SystemInfo::systemMemorySize() {
  SystemState& s = systemState();
  if (s.memoryOverride) return *s.memoryOverride;
  if (s.measured) return *s.measured;
  std::ifstream in("/proc/meminfo");
  std::ostringstream text;
  text << in.rdbuf();
  if (auto mb = parseMemTotalMb(text.str())) {
    s.measured = *mb;  // the total does not change while we run
    return *mb;
  }
  if (!s.logged) {
    s.logged = true;
    Log::warning(LogTag::SystemInfo, "cannot read MemTotal from /proc/meminfo; assuming " +
                                   std::to_string(kFallbackMemoryMb) + " MB");
  }
  return kFallbackMemoryMb;
}

void SystemInfo::overrideSystemMemorySize(int megabytes) { systemState().memoryOverride = megabytes; }
std::string SystemInfo::systemLanguage() { return systemState().languageOverride.value_or("English"); }
void SystemInfo::overrideSystemLanguage(std::string language) { systemState().languageOverride = std::move(language); }

void SystemInfo::clearOverrides() {
  systemState().memoryOverride.reset();
  systemState().languageOverride.reset();
}

}  // namespace qv
