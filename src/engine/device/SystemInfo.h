#pragma once
// Facts about the device: the memory size (MemTotal of /proc/meminfo, in MB) and the system
// language ("English" unless told otherwise). Overridable for tests and the scenario runner
// ("set-memory MB"). Process-wide, main thread only.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class SystemInfo {
 public:
  SystemInfo() = delete;

  // Megabytes of memory; the override when set. When /proc/meminfo cannot be read or parsed, logs
  // one "[SystemInfo]" line and reports kFallbackMemoryMb.
  static int systemMemorySize();
  static void overrideSystemMemorySize(int megabytes);
  // The language's English name, as the engine reports it ("English", "French").
  static std::string systemLanguage();
  static void overrideSystemLanguage(std::string language);
  static void clearOverrides();

  // MemTotal in MB from the text of /proc/meminfo ("MemTotal:  16318480 kB"); nullopt when absent
  // or malformed.
  static std::optional<int> parseMemTotalMb(std::string_view meminfo);

  static constexpr int kFallbackMemoryMb = 2048;
};

}  // namespace qv
