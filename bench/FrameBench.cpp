// One frame of the engine with 10,000 of one kind of work: updating behaviours, running tweens,
// waiting routines. Each iteration is one world.tick at 60 frames per second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tweens.h"
#include "engine/core/World.h"

namespace {

constexpr int kCount = 10'000;
constexpr float kFrame = 1 / 60.f;

// The update does almost nothing, so the figure is mainly the engine's cost of reaching 10,000
// components.
struct Counter : qv::Script<Counter> {
  void update() override { ++frames; }
  long frames = 0;
};

// The constructor flag picks which of two endless routines start() launches: one that stays asleep
// or one that resumes on each frame.
struct Waiter : qv::Script<Waiter> {
  explicit Waiter(bool everyFrame = false) : everyFrame_(everyFrame) {}
  void start() override { startRoutine(everyFrame_ ? frames() : sleep()); }
  // The wait of 1e6 seconds would take 60 million ticks to pass, so in practice the routine only
  // waits.
  qv::Routine sleep() {
    while (true) co_await qv::WaitSeconds{1e6f};
  }
  qv::Routine frames() {
    while (true) {
      co_await qv::NextFrame{};
      ++resumes;
    }
  }
  bool everyFrame_;
  long resumes = 0;
};

// The items counter only labels the result, so the caller must pass the count it really built; the
// empty frame passes 0.
void runFrames(benchmark::State& state, qv::World& world, int items = kCount) {
  for (int i = 0; i < 10; ++i) world.tick(kFrame);  // starts and first waits
  for (auto _ : state) world.tick(kFrame);
  state.counters["items"] = items;
}

void BM_EmptyFrame(benchmark::State& state) {
  qv::World world;
  world.makeCurrent();
  runFrames(state, world, 0);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameUpdatingComponents(benchmark::State& state) {
  qv::World world;
  world.makeCurrent();
  for (int i = 0; i < kCount; ++i) world.create("C" + std::to_string(i)).addComponent<Counter>();
  runFrames(state, world);
}
BENCHMARK(BM_FrameUpdatingComponents);

void BM_FrameRunningTweens(benchmark::State& state) {
  qv::World world;
  world.makeCurrent();
  for (int i = 0; i < kCount; ++i) {
    qv::GameObject& o = world.create("T" + std::to_string(i));
    // Durations run from 0.5 to 1.1 seconds (i % 7 is 0 to 6), so the tweens do not all turn on
    // the same frame. Looping keeps them running through the timed loop.
    qv::Tweens::move(o, {100.f + i, 200, 0}, 0.5f + (i % 7) * 0.1f).setEase(qv::Ease::OutBack).setLoopPingPong();
  }
  runFrames(state, world);
}
BENCHMARK(BM_FrameRunningTweens);

void BM_FrameRunningValueTweens(benchmark::State& state) {
  qv::World world;
  world.makeCurrent();
  // Being static keeps 40,000 bytes off the stack and lets the lambda capture just i; each tween
  // writes its own slot.
  static float sink[kCount];
  for (int i = 0; i < kCount; ++i) {
    qv::GameObject& o = world.create("V" + std::to_string(i));
    qv::Tweens::value(o, 0, 1, 1, [i](float v) { sink[i] = v; }).setLoopClamp();
  }
  runFrames(state, world);
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FrameRunningValueTweens);

void BM_FrameWaitingRoutines(benchmark::State& state) {
  qv::World world;
  world.makeCurrent();
  qv::GameObject& o = world.create("Waiters");
  // All the waiters share one object, unlike the updating components, which get an object each.
  for (int i = 0; i < kCount; ++i) o.addComponent<Waiter>();
  runFrames(state, world);
}
BENCHMARK(BM_FrameWaitingRoutines);

void BM_FrameResumingRoutines(benchmark::State& state) {
  qv::World world;
  world.makeCurrent();
  qv::GameObject& o = world.create("Resumers");
  for (int i = 0; i < kCount; ++i) o.addComponent<Waiter>(true);
  runFrames(state, world);
}
BENCHMARK(BM_FrameResumingRoutines);

}  // namespace
