// Text::setNumber writes what printf's "%0*d" writes, for the clocks and counters set every frame.
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

namespace qv::ui {
namespace {

std::string printed(int value, int width) {
  char out[96];
  std::snprintf(out, sizeof out, "%0*d", width, value);
  return out;
}

TEST(TextNumber, PadsAsPrintfDoes) {
  const int values[] = {0, 7, -7, 42, -42, 120, 59, 99, 100, -1, INT_MAX, INT_MIN};
  const int widths[] = {0, 1, 2, 3, 5, 12, 47, 48, 60};
  for (int width : widths) {
    for (int value : values) {
      SCOPED_TRACE(std::to_string(value) + " width " + std::to_string(width));
      Text t;
      t.setNumber(value, width);
      EXPECT_EQ(t.text, printed(value, width));
    }
  }
}

TEST(TextNumber, ReplacesWhatTheTextShowedBefore) {
  Text t;
  t.text = "a long caption";
  t.setNumber(5, 2);
  EXPECT_EQ(t.text, "05");
  t.setNumber(31842, 2);
  EXPECT_EQ(t.text, "31842");
  t.setNumber(3, 2);
  EXPECT_EQ(t.text, "03") << "a shorter number leaves nothing of the longer one";
}

}  // namespace
}  // namespace qv::ui
