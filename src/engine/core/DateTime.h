#pragma once
// The platform's 64-bit binary date-time, the form in which the game stores time stamps (as the
// decimal text of the value). Ticks are 100 ns since 0001-01-01 00:00; the top two bits are the
// kind. A local date-time is stored as the ticks of its UTC instant with the local kind bits, and
// decoding a local value gives back the date-time on the machine's local clock (offset of that
// instant, daylight saving included).
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv::DateTime {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;  // 1970-01-01 00:00
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;         // 9999-12-31 23:59:59.9999999

enum class Kind : int { Unspecified = 0, Utc = 1, Local = 2 };

// A decoded value: ticks on the clock of its kind (local ticks for a local value).
struct Value {
  int64_t ticks = 0;
  Kind kind = Kind::Unspecified;
};

// UTC ticks of now: the system clock, or the stepped wall clock below once it is in use.
int64_t utcNowTicks();
// Tests and scenarios: the wall clock stands still from the first call on and moves only by
// `seconds` at each call, as a player setting the phone's clock forward does; it survives a
// restart of the game. The clock stops at year 1 and at the end of year 9999.
void shiftClock(int64_t seconds);
// Tests: the stepped wall clock stands at the UTC instant `utcTicks` (kept within year 1 to
// year 9999); shiftClock moves it on from there.
void setClock(int64_t utcTicks);
// Back to the system clock.
void resetClockShift();
// Offset of the local clock from UTC at the UTC instant `utcTicks`, in ticks (east positive); 0
// for an instant the C library cannot place.
int64_t localOffsetTicks(int64_t utcTicks);

// The binary form of the local date-time at the UTC instant `utcTicks`.
int64_t toLocalBinary(int64_t utcTicks);
// The binary form of the local date-time of now.
inline int64_t nowLocalBinary() { return toLocalBinary(utcNowTicks()); }
// Decodes any binary form; a local value comes back in local ticks. Every 64-bit value decodes:
// a local value just before year 1 (stored as the top of the tick range, as the platform stores
// it) comes back as negative ticks, and the ticks of any value stay within +-2^62 + a day.
Value fromBinary(int64_t binary);
// The UTC instant of a binary form (unspecified values count as UTC).
int64_t utcTicksOf(int64_t binary);
// Whole seconds from `fromTicks` to `toTicks`, rounded down (negative when `toTicks` is earlier).
// Any two 64-bit tick values: the ticks between them are never taken, so nothing overflows.
int64_t secondsBetween(int64_t fromTicks, int64_t toTicks);

// A stored stamp: decimal digits with an optional leading '-', fitting 64 bits; else nullopt.
std::optional<int64_t> parseStamp(std::string_view text);

}  // namespace qv::DateTime
