// Cost of the names check a launch runs on each scene as it loads (BoundNamesCheck), beside the
// load itself, on the largest scenes: a versus dress-up scene and the hub.
#include <benchmark/benchmark.h>

#include <string>

#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/GameScenes.h"
#include "engine/harness/Harness.h"
#include "engine/scene/BoundNamesCheck.h"

namespace {

const char* const kScenes[] = {"Multi-Velmoran Princess-AB1", "MainSelection-AB1"};

qv::HarnessDef sceneHarness() {
  qv::HarnessDef def;
  def.onLaunch = [](qv::Harness& h) {
    qv::resetForLaunch();
    qv::registerGameAssets();
    qv::registerGameScenes(h.scenes());
  };
  return def;
}

// state.range(0): the scene, in kScenes.
void BM_BoundNamesCheck(benchmark::State& state) {
  qv::Harness harness(sceneHarness());
  const std::string scene = kScenes[state.range(0)];
  if (!harness.loadScene(scene)) state.SkipWithError("the scene did not load");
  size_t bindings = 0;
  for (auto _ : state) {
    bindings = qv::BoundNamesCheck::bindings(harness.world(), scene).size();
    benchmark::DoNotOptimize(bindings);
  }
  state.SetLabel(scene + ", " + std::to_string(bindings) + " bindings");
}
BENCHMARK(BM_BoundNamesCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SceneLoad(benchmark::State& state) {
  qv::Harness harness(sceneHarness());
  const std::string scene = kScenes[state.range(0)];
  for (auto _ : state) {
    if (!harness.loadScene(scene)) state.SkipWithError("the scene did not load");
  }
  state.SetLabel(scene);
}
BENCHMARK(BM_SceneLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
