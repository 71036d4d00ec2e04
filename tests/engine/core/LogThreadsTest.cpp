/*
 * Logs from four threads at once and checks that neither the history nor a listener loses a line:
 * 4 times 200 makes 800.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(LogThreads, LinesFromManyThreadsAreAllKept) {
  qv::Log::clearHistory();
  std::atomic<int> heard{0};
  int id = qv::Log::addListener([&](qv::LogLevel, std::string_view) { heard.fetch_add(1); });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) qv::Log::info("T" + std::to_string(t), "line");
    });
  }
  // The counts are final only once every thread has ended.
  for (auto& th : threads) th.join();
  qv::Log::removeListener(id);
  EXPECT_EQ(heard.load(), 800);
  EXPECT_EQ(qv::Log::history().size(), 800u);
}
