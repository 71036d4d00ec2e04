// Cost of building and unloading a scene of 10,000 objects, each with a behaviour that waits in
// a routine: the work a scene switch does.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace {

struct Waiter : qv::Script<Waiter> {
  void start() override { startRoutine(wait()); }
  qv::Routine wait() {
    while (true) co_await qv::WaitSeconds{10};
  }
};

void BM_BuildAndUnloadScene(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  qv::World world;
  world.makeCurrent();
  for (auto _ : state) {
    world.beginBuild(2);
    qv::GameObject& root = world.create("Root");
    for (int i = 0; i < n; ++i) world.create("Item", &root).addComponent<Waiter>();
    world.endBuild();
    world.tick(1 / 60.f);  // starts: every routine now waits
    world.unloadScene(2);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BuildAndUnloadScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
