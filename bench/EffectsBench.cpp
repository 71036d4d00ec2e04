// Cost of a frame of effects: animators sampling tracks on their children, and particle systems
// at their steady particle count.
#include <benchmark/benchmark.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/World.h"

namespace {

// Each of the range(0) buttons gets two descendants, so Arg(1000) builds 3,000 objects, but items
// processed counts animators. The clip's track paths are relative to the animated object: "" is
// the button itself, "Panel" its child and "Panel/Star" its grandchild.
void AnimatorFrame(benchmark::State& state) {
  qv::World world;
  world.makeCurrent();
  auto clip = std::make_shared<qv::AnimationClip>("Pulse", 1.f, true);
  clip->addPosition("", {{0, {0, 0, 0}}, {0.5f, {0, 20, 0}}, {1, {0, 0, 0}}});
  clip->addScale("Panel/Star", {{0, {1, 1, 1}}, {0.5f, {1.2f, 1.2f, 1}}, {1, {1, 1, 1}}});
  clip->addRotation("Panel", {{0, 0}, {1, 360}});
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto& o = world.create("Button");
    auto& panel = world.create("Panel", &o);
    world.create("Star", &panel);
    o.addComponent<qv::Animator>().addState("Pulse", clip);
  }
  // One tick before the timed loop keeps first-frame work out of the figure.
  world.tick(1 / 60.f);
  for (auto _ : state) world.tick(1 / 60.f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AnimatorFrame)->Arg(100)->Arg(1000);

void ParticleFrame(benchmark::State& state) {
  qv::World world;
  world.makeCurrent();
  int alive = 0;
  std::vector<qv::ParticleSystem*> systems;
  for (int i = 0; i < 10; ++i) {
    auto& ps = world.create("Confetti").addComponent<qv::ParticleSystem>();
    // The argument is the total for ten systems: 1000 gives each a rate of 100, and with a
    // lifetime of 1 about 100 stay alive in each.
    ps.rateOverTime = static_cast<float>(state.range(0)) / 10;
    ps.startLifetime = {1, 1};
    ps.spread = 180;
    ps.gravity = {0, -100};
    ps.maxParticles = 100000;
    systems.push_back(&ps);
  }
  // 120 ticks are two seconds, twice the lifetime, so births and deaths balance before timing
  // starts.
  for (int i = 0; i < 120; ++i) world.tick(1 / 60.f);
  for (auto _ : state) world.tick(1 / 60.f);
  for (auto* ps : systems) alive += ps->particleCount();
  state.counters["particles"] = alive;
}
BENCHMARK(ParticleFrame)->Arg(1000)->Arg(10000);

}  // namespace
