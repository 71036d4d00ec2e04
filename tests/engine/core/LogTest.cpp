/*
 * Checks that a log line is kept as its tag in brackets followed by the message, and that
 * listeners receive that same finished text.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(Log, FormatsTagAndKeepsHistory) {
  qv::Log::clearHistory();
  qv::Log::warning("Store", "file moved aside");
  EXPECT_TRUE(qv::Log::contains("[Store] file moved aside"));
  ASSERT_FALSE(qv::Log::history().empty());
  EXPECT_EQ(qv::Log::history().back(), "[Store] file moved aside");
  qv::Log::clearHistory();
  EXPECT_FALSE(qv::Log::contains("file moved aside"));
}

TEST(Log, ListenersSeeEveryLineUntilRemoved) {
  std::vector<std::string> seen;
  // The view owns nothing, so the line is copied into a string to be read after the callback.
  int id = qv::Log::addListener([&](qv::LogLevel, std::string_view line) { seen.emplace_back(line); });
  qv::Log::info("A", "one");
  qv::Log::removeListener(id);
  qv::Log::info("A", "two");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "[A] one");
}

}  // namespace
