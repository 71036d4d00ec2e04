// One trigger pass (Physics2D::step) over N box colliders of 80 x 80 scattered on a 1080 x 1920
// canvas, half of them triggers: world boxes, a sweep along x, and the diff against last pass.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/core/World.h"

namespace {

void TriggerPass(benchmark::State& state) {
  qv::World world;
  world.makeCurrent();
  qv::Physics2D& physics = qv::Physics2D::install(world);
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> x(0, 1080), y(0, 1920);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    qv::GameObject& o = world.create("Body");
    o.transform().setPosition({x(rng), y(rng), 0});
    o.addComponent<qv::Collider2D>(qv::Vec2{80, 80}, i % 2 == 0);
  }
  physics.step();
  for (auto _ : state) {
    physics.step();
    benchmark::DoNotOptimize(physics.contactCount());
  }
  state.counters["contacts"] = physics.contactCount();
}
BENCHMARK(TriggerPass)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
