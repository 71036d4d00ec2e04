/*
 * Converts between UTC ticks, the stored 64-bit binary form and local time. Encoding keeps the UTC
 * ticks in the low 62 bits and the kind above them; decoding splits them again and adds the local
 * offset only for local values. The current time comes from the system clock until an atomic
 * override becomes non-zero.
 */
#include "engine/core/DateTime.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <ctime>

namespace qv::DateTime {

namespace {

constexpr uint64_t kKindShift = 62;
constexpr uint64_t kTicksMask = (uint64_t(1) << kKindShift) - 1;

std::atomic<int64_t> steppedTicks{0};  // 0: the system clock

int64_t systemTicks() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return kTicksAtUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

}  // namespace

int64_t utcNowTicks() {
  const int64_t stepped = steppedTicks.load(std::memory_order_relaxed);
  return stepped != 0 ? stepped : systemTicks();
}

void shiftClock(int64_t seconds) {
  int64_t now = steppedTicks.load(std::memory_order_relaxed);
  // The first shift starts from the system time, later ones from the stored value. A failed
  // exchange reloads now, so concurrent shifts add up instead of overwriting each other.
  while (!steppedTicks.compare_exchange_weak(now, (now != 0 ? now : systemTicks()) + seconds * kTicksPerSecond,
                                             std::memory_order_relaxed)) {
  }
}
void resetClockShift() { steppedTicks.store(0, std::memory_order_relaxed); }

int64_t localOffsetTicks(int64_t utcTicks) {
  const std::time_t seconds = static_cast<std::time_t>((utcTicks - kTicksAtUnixEpoch) / kTicksPerSecond);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

int64_t toLocalBinary(int64_t utcTicks) {
  // Kind 2 sets the top bit, so the result is negative and its decimal text starts with '-'.
  return static_cast<int64_t>((static_cast<uint64_t>(utcTicks) & kTicksMask) |
                              (static_cast<uint64_t>(Kind::Local) << kKindShift));
}

Value fromBinary(int64_t binary) {
  const uint64_t bits = static_cast<uint64_t>(binary);
  const int kindBits = static_cast<int>(bits >> kKindShift);
  const int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  // Both 2 and 3 in the kind bits decode as local.
  if (kindBits >= 2) return {ticks + localOffsetTicks(ticks), Kind::Local};
  return {ticks, kindBits == 1 ? Kind::Utc : Kind::Unspecified};
}

int64_t utcTicksOf(int64_t binary) {
  return static_cast<int64_t>(static_cast<uint64_t>(binary) & kTicksMask);
}

std::optional<int64_t> parseStamp(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The end check refuses trailing characters, as in "12x".
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace qv::DateTime
