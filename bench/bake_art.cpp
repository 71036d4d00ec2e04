// Baking the game's art: every sprite once, one layer, one background, and a disk-cache hit.
// Memory counters: the pixels held (width x height x 4 per sprite) and, for the first run in the
// process, its resident size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "content/art/ArtLibrary.h"
#include "content/sound/SoundLibrary.h"

namespace {

double pixelMb(const std::vector<qv::SpritePtr>& held) {
  double bytes = 0;
  for (const auto& s : held) bytes += double(s->pixmap->width()) * s->pixmap->height() * 4;
  return bytes / (1024.0 * 1024.0);
}

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::filesystem::path cacheDir() {
  return std::filesystem::temp_directory_path() / ("qv-bake-art-" + std::to_string(getpid()));
}

// Argument: pixel scale in percent.
void BM_BakeEverySprite(benchmark::State& state) {
  qv::ArtLibrary art(qv::ArtDef{.svgFolder = {}, .cacheFolder = {}, .pixelScale = float(state.range(0)) / 100.f});
  const auto paths = art.paths();
  double rss = 0;
  for (auto _ : state) {
    std::vector<qv::SpritePtr> held;
    held.reserve(paths.size());
    for (const auto& p : paths) held.push_back(art.sprite(p));
    rss = residentMb();
    state.counters["pixels_MB"] = pixelMb(held);
    benchmark::DoNotOptimize(held.data());
  }
  state.counters["sprites"] = double(paths.size());
  state.counters["resident_MB"] = rss;
}
BENCHMARK(BM_BakeEverySprite)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(50)->Arg(35)->Arg(25);

// What one dress-up scene of the Indian theme holds: its garments, the shared categories, the
// body and arm layers, thumbnails, backgrounds and the UI.
void BM_BakeOneThemeScene(benchmark::State& state) {
  qv::ArtLibrary art;
  std::vector<std::string> paths;
  for (const auto& p : art.paths()) {
    const std::string_view v(p);
    const bool otherTheme = v.find("Items/") != std::string_view::npos && v.find("/Indian/") == std::string_view::npos &&
                            v.find("/Common/") == std::string_view::npos;
    const bool otherBackground = v.find("bg") != std::string_view::npos || v.find("Bg/") != std::string_view::npos ||
                                 v.starts_with("Backdrops/") || v.starts_with("Opponents/Portrait/");
    if (!otherTheme && !otherBackground) paths.push_back(p);
  }
  for (auto _ : state) {
    std::vector<qv::SpritePtr> held;
    for (const auto& p : paths) held.push_back(art.sprite(p));
    state.counters["pixels_MB"] = pixelMb(held);
    benchmark::DoNotOptimize(held.data());
  }
  state.counters["sprites"] = double(paths.size());
}
BENCHMARK(BM_BakeOneThemeScene)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BakeLayer(benchmark::State& state) {
  qv::ArtLibrary art;
  for (auto _ : state) benchmark::DoNotOptimize(art.sprite("Items/Indian/Dress/1"));
}
BENCHMARK(BM_BakeLayer)->Unit(benchmark::kMillisecond);

void BM_BakeBackground(benchmark::State& state) {
  qv::ArtLibrary art;
  for (auto _ : state) benchmark::DoNotOptimize(art.sprite("bag/0"));
}
BENCHMARK(BM_BakeBackground)->Unit(benchmark::kMillisecond);

// A second start: the picture comes from the PNG cache instead of the rasteriser.
void BM_CacheHitLayer(benchmark::State& state) {
  const auto dir = cacheDir();
  qv::ArtLibrary art(qv::ArtDef{.svgFolder = {}, .cacheFolder = dir});
  art.sprite("Items/Indian/Dress/1");
  for (auto _ : state) benchmark::DoNotOptimize(art.sprite("Items/Indian/Dress/1"));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CacheHitLayer)->Unit(benchmark::kMillisecond);

void BM_CacheHitBackground(benchmark::State& state) {
  const auto dir = cacheDir();
  qv::ArtLibrary art(qv::ArtDef{.svgFolder = {}, .cacheFolder = dir});
  art.sprite("bag/0");
  for (auto _ : state) benchmark::DoNotOptimize(art.sprite("bag/0"));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CacheHitBackground)->Unit(benchmark::kMillisecond);

void BM_SynthesiseEverySound(benchmark::State& state) {
  for (auto _ : state) {
    qv::SoundLibrary sounds;
    size_t bytes = 0;
    for (const auto& p : sounds.paths()) bytes += sounds.clip(p)->samples.size() * sizeof(int16_t);
    state.counters["kB"] = double(bytes) / 1024.0;
  }
}
BENCHMARK(BM_SynthesiseEverySound)->Unit(benchmark::kMillisecond);

}  // namespace
