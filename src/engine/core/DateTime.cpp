#include "engine/core/DateTime.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <ctime>

namespace qv::DateTime {

namespace {

constexpr uint64_t kKindShift = 62;
constexpr uint64_t kTicksMask = (uint64_t(1) << kKindShift) - 1;
constexpr int64_t kTicksCeiling = int64_t(1) << kKindShift;
constexpr int64_t kTicksPer14Hours = 14 * 3600 * kTicksPerSecond;  // the widest local offset

std::atomic<int64_t> steppedTicks{0};  // 0: the system clock

int64_t systemTicks() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return kTicksAtUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

// A stepped clock stays within the calendar (and off 0, which means "not stepped").
int64_t withinCalendar(int64_t ticks) { return ticks < 1 ? 1 : ticks > kMaxTicks ? kMaxTicks : ticks; }

// The ticks of a binary form; a local value of just before year 1 is kept at the top of the
// range (the two's complement within 62 bits), so it comes back negative.
int64_t ticksOf(uint64_t bits, bool local) {
  const int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  return local && ticks > kTicksCeiling - kTicksPer14Hours ? ticks - kTicksCeiling : ticks;
}

}  // namespace

int64_t utcNowTicks() {
  const int64_t stepped = steppedTicks.load(std::memory_order_relaxed);
  return stepped != 0 ? stepped : systemTicks();
}

void shiftClock(int64_t seconds) {
  int64_t step = 0;
  if (__builtin_mul_overflow(seconds, kTicksPerSecond, &step)) step = seconds < 0 ? -kMaxTicks : kMaxTicks;
  int64_t now = steppedTicks.load(std::memory_order_relaxed);
  int64_t moved = 0;
  do {
    const int64_t from = now != 0 ? now : systemTicks();
    if (__builtin_add_overflow(from, step, &moved)) moved = step < 0 ? 1 : kMaxTicks;
  } while (!steppedTicks.compare_exchange_weak(now, withinCalendar(moved), std::memory_order_relaxed));
}
void setClock(int64_t utcTicks) { steppedTicks.store(withinCalendar(utcTicks), std::memory_order_relaxed); }
void resetClockShift() { steppedTicks.store(0, std::memory_order_relaxed); }

int64_t localOffsetTicks(int64_t utcTicks) {
  const std::time_t seconds = static_cast<std::time_t>(secondsBetween(kTicksAtUnixEpoch, utcTicks));
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  // Real zones are within a day of UTC; anything else is not an offset to add.
  if (local.tm_gmtoff <= -86400 || local.tm_gmtoff >= 86400) return 0;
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
  const int64_t ticks = ticksOf(bits, kindBits >= 2);
  if (kindBits >= 2) return {ticks + localOffsetTicks(ticks), Kind::Local};
  return {ticks, kindBits == 1 ? Kind::Utc : Kind::Unspecified};
}

int64_t utcTicksOf(int64_t binary) {
  const uint64_t bits = static_cast<uint64_t>(binary);
  return ticksOf(bits, (bits >> kKindShift) >= 2);
}

int64_t secondsBetween(int64_t fromTicks, int64_t toTicks) {
  // Whole seconds and the rest of each apart, so that no difference of two far instants is ever
  // taken in ticks: the seconds differ by at most 2^64 / 10^7, the rests by less than two seconds.
  const int64_t seconds = toTicks / kTicksPerSecond - fromTicks / kTicksPerSecond;
  const int64_t rest = toTicks % kTicksPerSecond - fromTicks % kTicksPerSecond;
  return seconds + (rest >= kTicksPerSecond ? 1 : rest >= 0 ? 0 : rest >= -kTicksPerSecond ? -1 : -2);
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
