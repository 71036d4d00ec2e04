#include "engine/core/DateTime.h"

#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace qv;

// Runs the test under the time zone `zone` (a POSIX TZ rule, so no zone database is needed) and
// puts the previous zone back afterwards.
class UnderTimeZone {
 public:
  explicit UnderTimeZone(const char* zone) {
    // The text is copied because setenv may invalidate the pointer from getenv. The flag tells an
    // unset variable from an empty one, so the destructor can restore either.
    if (const char* old = std::getenv("TZ")) saved_ = old, hadZone_ = true;
    setenv("TZ", zone, 1);
    // Tells the C library to read the changed variable again.
    tzset();
  }
  ~UnderTimeZone() {
    if (hadZone_) setenv("TZ", saved_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::string saved_;
  bool hadZone_ = false;
};

constexpr int64_t kHour = 3600 * DateTime::kTicksPerSecond;
// 2026-12-24 04:00:00 UTC and 2026-07-01 12:00:00 UTC in ticks.
constexpr int64_t kWinterUtc = DateTime::kTicksAtUnixEpoch + int64_t(1798084800) * DateTime::kTicksPerSecond;
constexpr int64_t kSummerUtc = DateTime::kTicksAtUnixEpoch + int64_t(1782907200) * DateTime::kTicksPerSecond;

TEST(DateTime, ALocalStampCarriesTheLocalKindAndDecodesToTheLocalClock) {
  // POSIX offsets count westwards, so -5:30 means 5 hours 30 minutes ahead of UTC.
  const UnderTimeZone india("IST-5:30");
  const int64_t stamp = DateTime::toLocalBinary(kWinterUtc);
  // The local kind sets the sign bit, so the stamp is negative; the unsigned cast makes the shift
  // bring in zeros.
  EXPECT_EQ(static_cast<uint64_t>(stamp) >> 62, 2u) << "local kind";
  const DateTime::Value decoded = DateTime::fromBinary(stamp);
  EXPECT_EQ(decoded.kind, DateTime::Kind::Local);
  EXPECT_EQ(decoded.ticks, kWinterUtc + 5 * kHour + kHour / 2);
  EXPECT_EQ(DateTime::utcTicksOf(stamp), kWinterUtc);
}

TEST(DateTime, TheLocalOffsetFollowsDaylightSavingAtTheStampedInstant) {
  // Summer time runs from the last Sunday of March to the last Sunday of October, so the two
  // instants get offsets of 1 and 2 hours.
  const UnderTimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(DateTime::fromBinary(DateTime::toLocalBinary(kWinterUtc)).ticks, kWinterUtc + kHour);
  EXPECT_EQ(DateTime::fromBinary(DateTime::toLocalBinary(kSummerUtc)).ticks, kSummerUtc + 2 * kHour);
}

TEST(DateTime, AStampWrittenInOneZoneIsTheSameInstantInAnother) {
  int64_t stamp = 0;
  {
    // The inner block ends this zone before the next one is set, so the two objects restore in the
    // right order.
    const UnderTimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
    stamp = DateTime::toLocalBinary(kWinterUtc);
    EXPECT_EQ(DateTime::fromBinary(stamp).ticks, kWinterUtc - 5 * kHour);
  }
  const UnderTimeZone tokyo("JST-9");
  EXPECT_EQ(DateTime::fromBinary(stamp).ticks, kWinterUtc + 9 * kHour);
  EXPECT_EQ(DateTime::utcTicksOf(stamp), kWinterUtc);
}

TEST(DateTime, UtcAndUnspecifiedStampsDecodeUnchanged) {
  const UnderTimeZone india("IST-5:30");
  // Bit 62 alone marks UTC, and neither top bit set means unspecified. Under a zone far from UTC,
  // a wrong shift would show as 5.5 hours.
  const int64_t utc = kWinterUtc | (int64_t(1) << 62);
  EXPECT_EQ(DateTime::fromBinary(utc).kind, DateTime::Kind::Utc);
  EXPECT_EQ(DateTime::fromBinary(utc).ticks, kWinterUtc);
  EXPECT_EQ(DateTime::utcTicksOf(utc), kWinterUtc);
  EXPECT_EQ(DateTime::fromBinary(kWinterUtc).kind, DateTime::Kind::Unspecified);
  EXPECT_EQ(DateTime::fromBinary(kWinterUtc).ticks, kWinterUtc);
}

TEST(DateTime, NowIsALocalStampOfTheCurrentInstant) {
  const UnderTimeZone india("IST-5:30");
  const int64_t before = DateTime::utcNowTicks();
  const int64_t stamp = DateTime::nowLocalBinary();
  const int64_t after = DateTime::utcNowTicks();
  // The stamp is taken between two UTC readings, so it has to lie within them.
  EXPECT_GE(DateTime::utcTicksOf(stamp), before);
  EXPECT_LE(DateTime::utcTicksOf(stamp), after);
  EXPECT_EQ(DateTime::fromBinary(stamp).ticks - DateTime::utcTicksOf(stamp), 5 * kHour + kHour / 2);
}

TEST(DateTime, ParsingTakesOnlyWholeDecimal64BitNumbers) {
  EXPECT_EQ(DateTime::parseStamp("5249000000000000000"), 5249000000000000000);
  EXPECT_EQ(DateTime::parseStamp("-8586000000000000000"), -8586000000000000000);
  // The twenty nines overflow 64 bits; the others have no digits or contain a character that is
  // not allowed.
  for (const char* bad : {"", "-", "12a", " 12", "12 ", "+12", "99999999999999999999", "1.5"}) {
    EXPECT_FALSE(DateTime::parseStamp(bad)) << bad;
  }
  // Seeded random texts: whatever parses is an optional '-' and digits only.
  std::mt19937 rng(7);
  // The explicit length keeps the embedded zero byte and the byte after it, where a plain C string
  // would end early.
  const std::string alphabet("0123456789-+ .xe\0\xff", 18);
  for (int i = 0; i < 2000; ++i) {
    std::string text(rng() % 24, ' ');
    for (char& ch : text) ch = alphabet[rng() % alphabet.size()];
    if (!DateTime::parseStamp(text)) continue;
    // An empty text never gets here because parsing rejects it, and a lone '-' would fail the
    // check that follows.
    const size_t digitsFrom = text[0] == '-' ? 1 : 0;
    EXPECT_LT(digitsFrom, text.size());
    EXPECT_EQ(text.find_first_not_of("0123456789", digitsFrom), std::string::npos) << text;
  }
}

// Far instants (year 1 against year 9999, hostile stamps) never overflow in between: the seconds
// come out exact, rounded down.
TEST(DateTime, SecondsBetweenAnyTwoTickValues) {
  constexpr int64_t T = DateTime::kTicksPerSecond;
  const struct {
    int64_t from, to, seconds;
  } cases[] = {
      {0, T, 1},
      {0, T - 1, 0},
      {0, -1, -1},
      {T, 0, -1},
      {-1, 0, 0},
      {-T - 1, T + 1, 2},
      {T + 1, -T - 1, -3},
      {0, DateTime::kMaxTicks, DateTime::kMaxTicks / T},
      {DateTime::kMaxTicks, 0, -(DateTime::kMaxTicks / T) - 1},
      {INT64_MIN, INT64_MAX, 1844674407370},  // (2^64 - 1) / 10^7
      {INT64_MAX, INT64_MIN, -1844674407371},
      {INT64_MIN, INT64_MIN, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DateTime::secondsBetween(c.from, c.to), c.seconds) << c.from << " -> " << c.to;
}

// Every 64-bit value decodes to ticks near the calendar; a local value just before year 1 is
// stored at the top of the tick range and comes back negative, as it went in.
TEST(DateTime, HostileStampsDecodeWithinTheTickRange) {
  const UnderTimeZone kiribati("LINT-14");
  constexpr int64_t kLimit = (int64_t(1) << 62) + 24 * kHour;
  for (int64_t stamp : {INT64_MIN, INT64_MAX, int64_t(-1), int64_t(0), (int64_t(1) << 62) - 1, int64_t(1) << 62,
                        DateTime::toLocalBinary(DateTime::kMaxTicks), DateTime::toLocalBinary(-1)}) {
    const DateTime::Value v = DateTime::fromBinary(stamp);
    EXPECT_LE(v.ticks, kLimit) << stamp;
    EXPECT_GE(v.ticks, -kLimit) << stamp;
    EXPECT_LE(DateTime::utcTicksOf(stamp), kLimit) << stamp;
    EXPECT_GE(DateTime::utcTicksOf(stamp), -kLimit) << stamp;
  }
  EXPECT_EQ(DateTime::utcTicksOf(DateTime::toLocalBinary(-kHour)), -kHour);
  EXPECT_EQ(DateTime::fromBinary(DateTime::toLocalBinary(-kHour)).ticks, 13 * kHour);
  EXPECT_EQ(DateTime::fromBinary(int64_t(-1)).ticks, 14 * kHour - 1);
}

// The stepped clock stops at the ends of the calendar, however far it is set or moved.
TEST(DateTime, TheSteppedClockStaysWithinTheCalendar) {
  const struct {
    int64_t at, shift, now;
  } cases[] = {
      {kWinterUtc, 60, kWinterUtc + 60 * DateTime::kTicksPerSecond},
      {kWinterUtc, INT64_MAX, DateTime::kMaxTicks},
      {kWinterUtc, INT64_MIN, 1},
      {DateTime::kMaxTicks - 1, 1, DateTime::kMaxTicks},
      {INT64_MAX, 0, DateTime::kMaxTicks},
      {INT64_MIN, 0, 1},
      {1, -1, 1},
  };
  for (const auto& c : cases) {
    DateTime::setClock(c.at);
    DateTime::shiftClock(c.shift);
    EXPECT_EQ(DateTime::utcNowTicks(), c.now) << c.at << " + " << c.shift << " s";
  }
  DateTime::resetClockShift();
}

}  // namespace
