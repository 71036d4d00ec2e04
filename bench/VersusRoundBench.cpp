// A whole versus round headless, without drawing: the scene's description, the search, the VS
// panel, 118 s of dressing on the contest clock, the submission, the wait for the rival, the
// reveal and the figures' moves, the next button. Each iteration is one round on a fresh scene;
// the scene's build is timed apart (BM_VersusSceneLoad), so the round's figure is the play alone.
// The figure is the whole round, about 143 s of play with the submission at 118 s of the contest
// clock (the counter sim_s_per_round), not the contest clock alone.
// The goal: a median of at most 12 ms per round on one core (run under `taskset -c N`).
//
// Each case is repeated, every repetition on a new harness (a new launch), and reported as the
// median, mean, standard deviation, min, max and spread ((max - min) / median) of the repetitions,
// so that a slow or a drifting repetition shows instead of hiding in one long run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/dressup/DressUpScenes.h"
#include "content/dressup/VersusRoundPlay.h"
#include "engine/harness/Harness.h"

namespace {

double minOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
double maxOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
double spreadOf(const std::vector<double>& v) {
  if (v.empty()) return 0;
  std::vector<double> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  return median > 0 ? (sorted.back() - sorted.front()) / median : 0;
}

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
BENCHMARK(BM_VersusRound)
    ->Arg(60)->Arg(50)->Arg(25)->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.4)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", minOf)
    ->ComputeStatistics("max", maxOf)
    ->ComputeStatistics("spread", spreadOf, benchmark::StatisticUnit::kPercentage);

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
