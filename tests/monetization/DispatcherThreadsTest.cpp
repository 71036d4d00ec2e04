// The dispatcher's queue is fed from real threads while the main thread ticks; run under
// ThreadSanitizer in CI.
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "monetization/dispatcher/CustomDispatcher.h"
#include "sdk/Outbox.h"
#include "sdk/appmetrica/AppMetrica.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace qv;

// Checks the queue under real contention: 12000 actions from six threads must each run once, on
// the ticking thread, and in the order their own thread queued them. No order is promised between
// threads.
TEST(DispatcherThreads, EveryActionRunsOnceOnTheMainThreadInOrderPerThread) {
  constexpr int kThreads = 6;
  constexpr int kPerThread = 2000;
  CustomDispatcher dispatcher;
  const std::thread::id mainThread = std::this_thread::get_id();
  // Touched only by actions, so on the main thread alone; TSan reports any other access.
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> offMain{0};
  // The two atomics form a start gate. A producer counts itself in and spins on go, so the first
  // one can't finish its 2000 actions before the last has been created.
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};

  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&, t] {
      ready.fetch_add(1);
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kPerThread; ++i) {
        // The action runs later, in a Tick, so t and i are copied; the locals taken by reference
        // outlive it.
        dispatcher.Enqueue([&, t, i] {
          if (std::this_thread::get_id() != mainThread) offMain.fetch_add(1);
          seen[static_cast<size_t>(t)].push_back(i);
        });
      }
    });
  }
  while (ready.load() < kThreads) std::this_thread::yield();
  go = true;
  // The main loop keeps ticking while the producers run.
  auto total = [&] {
    size_t n = 0;
    for (const auto& s : seen) n += s.size();
    return n;
  };
  while (total() < size_t{kThreads} * kPerThread) {
    dispatcher.Tick();
    std::this_thread::yield();
  }
  for (auto& p : producers) p.join();
  // One more Tick gives an action left queued twice the chance to show up: its list would hold
  // 2001 entries.
  dispatcher.Tick();

  EXPECT_EQ(offMain.load(), 0);
  for (int t = 0; t < kThreads; ++t) {
    const auto& s = seen[static_cast<size_t>(t)];
    ASSERT_EQ(s.size(), size_t{kPerThread}) << "thread " << t;
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(s[static_cast<size_t>(i)], i) << "thread " << t;
  }
  EXPECT_TRUE(dispatcher.Empty());
}

TEST(DispatcherThreads, AThrowingActionDoesNotStopTheOnesAfterIt) {
  SettingsStore store;
  Prefs::use(&store);  // runtime logs off: the fault goes to AppMetrica
  sdk::Outbox::clear();
  appmetrica::AppMetrica::Reset();
  appmetrica::AppMetricaConfig config;
  config.apiKey = "key";
  appmetrica::AppMetrica::Activate(config);

  CustomDispatcher dispatcher;
  std::atomic<int> after{0};
  std::thread producer([&] {
    dispatcher.Enqueue([] { throw std::runtime_error("callback failed"); });
    // An int isn't a std::exception, so a handler for that type alone would let it escape from
    // Tick.
    dispatcher.Enqueue([] { throw 42; });
    dispatcher.Enqueue([&] { after.fetch_add(1); });
    // This action calls Enqueue from inside Tick, and the inner action must also run in that same
    // Tick for the count below to reach 2.
    dispatcher.Enqueue([&] { dispatcher.Enqueue([&] { after.fetch_add(1); }); });  // re-entrant enqueue
  });
  producer.join();
  dispatcher.Tick();

  EXPECT_EQ(after.load(), 2);
  int reports = 0;
  for (const auto& r : sdk::Outbox::records("appmetrica")) reports += r["type"] == "unhandled_exception";
  EXPECT_EQ(reports, 2);

  appmetrica::AppMetrica::Reset();
  sdk::Outbox::clear();
  // Detaches the local store before it is destroyed.
  Prefs::use(nullptr);
}

}  // namespace
