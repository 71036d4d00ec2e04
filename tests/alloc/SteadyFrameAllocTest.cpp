// Counts every heap allocation through a replaced global allocator and shows that a steady frame
// (updating behaviours, looping tweens, waiting routines, repeating delayed calls) makes none.
#include "engine/core/Behaviour.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "alloc/CountingAllocator.h"

namespace {

struct Busy : qv::Script<Busy> {
  static void describe(qv::OpTable<Busy>& ops) { ops.add("CountRepeatingTicksOfThisBehaviour", &Busy::tick); }
  void start() override {
    startRoutine(waitSeconds());
    startRoutine(nextFrames());
    // A name longer than any small-string buffer: a copy per call would allocate.
    invokeRepeating("CountRepeatingTicksOfThisBehaviour", 0.05f, 0.05f);
  }
  void update() override { ++updates; }
  void tick() { ++ticks; }
  qv::Routine waitSeconds() {
    while (true) {
      co_await qv::WaitSeconds{0.03f};
      ++resumes;
    }
  }
  qv::Routine nextFrames() {
    while (true) {
      co_await qv::NextFrame{};
      ++resumes;
    }
  }
  long updates = 0, ticks = 0, resumes = 0;
};

TEST(SteadyFrameAllocTest, TheCounterSeesEveryForm) {
  struct alignas(64) Wide { char c[64]; };
  const long before = g_allocations.load();
  // Stored through volatile pointers so that the optimiser cannot elide the pairs.
  int* volatile a = new int(1);
  char* volatile b = new char[3];
  int* volatile c = new (std::nothrow) int(2);
  Wide* volatile d = new Wide;
  EXPECT_EQ(g_allocations.load() - before, 4);
  delete a;
  delete[] b;
  delete c;
  delete d;
}

TEST(SteadyFrameAllocTest, SteadyFrameAllocatesNothing) {
  qv::World world;
  world.makeCurrent();
  qv::Tweens::registerPath("Loop", {{0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
  std::vector<Busy*> busy;
  float sink = 0;
  qv::Color colorSink;
  for (int i = 0; i < 200; ++i) {
    qv::GameObject& o = world.create("Busy " + std::to_string(i));
    busy.push_back(&o.addComponent<Busy>());
    qv::GameObject& t = world.create("Tweened " + std::to_string(i), i % 4 == 0 ? &o : nullptr);
    switch (i % 5) {
      case 0: qv::Tweens::move(t, {100, 50, 0}, 0.4f).setLoopPingPong().setEase(qv::Ease::OutBack); break;
      case 1: qv::Tweens::scale(t, {2, 2, 1}, 0.25f).setLoopClamp().setDelay(0.1f); break;
      case 2:
        qv::Tweens::value(t, 0, 1, 0.3f, [&sink](float v) { sink += v; })
            .setLoopPingPong().setIgnoreTimeScale().setOnUpdate([&sink](float e) { sink -= e; });
        break;
      case 3: qv::Tweens::color(t, qv::Color::white(), qv::Color::clear(), 0.2f, [&colorSink](qv::Color c) { colorSink = c; }).setLoopClamp(); break;
      case 4: qv::Tweens::movePath(t, "Loop", 0.5f).setLoopPingPong().setEase(qv::Ease::InOutElastic); break;
    }
  }
  for (int i = 0; i < 60; ++i) world.tick(1 / 60.f);  // warm up: starts, first waits, capacities

  const long before = g_allocations.load();
  for (int i = 0; i < 600; ++i) world.tick(1 / 60.f);
  const long allocations = g_allocations.load() - before;

  EXPECT_EQ(allocations, 0);
  // The frames really did the work.
  EXPECT_EQ(qv::Tweens::systemOf(world).activeCount(), 200);
  EXPECT_GE(busy[0]->updates, 660);
  EXPECT_GE(busy[0]->ticks, 190);
  EXPECT_GE(busy[0]->resumes, 600 + 300);
}

}  // namespace
