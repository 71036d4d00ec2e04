// A whole versus round headless, without drawing: the scene's description, the search, the VS
// panel, 118 s of dressing on the contest clock, the submission, the wait for the rival, the
// reveal and the figures' moves, the next button. Each iteration is one round on a fresh scene;
// the scene's build is timed apart (BM_VersusSceneLoad), so the round's figure is the play alone.
// The goal: 121 s of contest play in at most 12 ms on one core (run under `taskset -c 0`).
#include <benchmark/benchmark.h>

#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/dressup/DressUpScenes.h"
#include "content/dressup/VersusRoundPlay.h"
#include "engine/harness/Harness.h"

namespace {

qv::HarnessDef roundHarness(float fps) {
  qv::HarnessDef def;
  def.fps = fps;
  def.onLaunch = [](qv::Harness& h) {
    qv::resetForLaunch();
    qv::registerGameAssets();
    qv::dressup::registerDressUpScenes(h.scenes());
  };
  return def;
}

// state.range(0): frames per second of the stepped clock.
void BM_VersusRound(benchmark::State& state) {
  qv::Harness harness(roundHarness(static_cast<float>(state.range(0))));
  qv::dressup::VersusRoundPlay play(harness);
  qv::dressup::VersusRoundDraws draws;
  double simulated = 0;
  const qv::dressup::VersusRoundPlan plan;
  for (auto _ : state) {
    state.PauseTiming();
    const bool loaded = play.load(plan.scene);
    state.ResumeTiming();
    const double before = harness.world().time().unscaledTime;
    if (!loaded || !play.playLoaded(plan, draws)) {
      state.SkipWithError(play.problem().c_str());
      break;
    }
    simulated += harness.world().time().unscaledTime - before;
  }
  state.counters["sim_s_per_round"] = simulated / static_cast<double>(state.iterations());
  state.counters["realtime_x"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VersusRound)->Arg(60)->Arg(50)->Arg(25)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The versus scene's build and first frame alone.
void BM_VersusSceneLoad(benchmark::State& state) {
  qv::Harness harness(roundHarness(60));
  for (auto _ : state) {
    harness.loadScene("Multi-Velmoran Princess-AB1");
    harness.stepFrames(1);
  }
}
BENCHMARK(BM_VersusSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
