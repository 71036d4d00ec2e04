#include "engine/device/ProcessClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using qv::ProcessClock;

// A real line of /proc/<pid>/stat: the start time is field 22 (here 8814523).
constexpr const char* kStat =
    "4242 (princess) S 4100 4242 4100 34816 4242 4194304 1234 0 0 0 12 3 0 0 20 0 9 0 8814523 812345344 "
    "20480 18446744073709551615 1 1 0 0 0 0 0 4096 17642 0 0 0 17 3 0 0 0 0 0\n";

TEST(ProcessClock, ReadsTheStartTimeFieldOfAStatLine) {
  struct Case {
    std::string line;
    std::optional<uint64_t> ticks;
  };
  const std::string tail = " S 1 1 1 0 -1 4194560 100 0 0 0 1 1 0 0 20 0 1 0 777 1000 10 5 6";
  const Case cases[] = {
      {kStat, 8814523},
      // The command name holds blanks and parentheses: fields count from its last ')'.
      {"17 (a b) c) (d)" + tail, 777},
      {"17 ()" + tail, 777},
      {"17 (x)" + tail.substr(0, tail.rfind(" 777")) + " 18446744073709551615", 18446744073709551615ull},
      // Malformed: no name, too few fields, a start time that is no whole number, doubled blanks.
      {"", std::nullopt},
      {"17 x S 1 1", std::nullopt},
      {"17 ) (x" + tail, std::nullopt},
      {"17 (x) S 1 1 1 0 -1", std::nullopt},
      {"17 (x)" + tail.substr(0, tail.rfind(" 777")) + " 77x", std::nullopt},
      {"17 (x)" + tail.substr(0, tail.rfind(" 777")) + " -7", std::nullopt},
      {"17 (x)" + tail.substr(0, tail.rfind(" 777")) + " 18446744073709551616", std::nullopt},
      {"17 (x)  S 1 1 1 0 -1 4194560 100 0 0 0 1 1 0 0 20 0 1 0 777", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ProcessClock::parseStartTicks(c.line), c.ticks) << c.line;
}

TEST(ProcessClock, CountsFromBeforeMainAndNeverGoesBack) {
  // This program ran its initialisers and gtest's set-up before this line: time has passed.
  const double first = ProcessClock::millisecondsSinceStart();
  EXPECT_GT(first, 0);
  double previous = first;
  for (int i = 0; i < 1000; ++i) {
    const double now = ProcessClock::millisecondsSinceStart();
    ASSERT_GE(now, previous);
    previous = now;
  }
}

}  // namespace
