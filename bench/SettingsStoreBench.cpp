// Settings store costs: a burst of writes with its flush, and a one-key flush in a small and a
// large store (the dirty-key flush should make the two about equal). Flushes include the fsync
// that synchronous=FULL asks for, so the figures depend on the disk under the temp folder.
#include "engine/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh store file per benchmark run, removed afterwards.
std::string storePath(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("qv-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(dir / (name + suffix));
  return (dir / name).string();
}

void removeStore(const std::string& path) { fs::remove_all(fs::path(path).parent_path()); }

std::vector<std::string> keyNames(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("wardrobe/item" + std::to_string(i) + "/state");
  return keys;
}

// 1,000 writes (ints, floats and strings over 1,000 keys) then one flush.
void BM_ThousandWritesThenFlush(benchmark::State& state) {
  std::string path = storePath("writes.db");
  qv::SettingsStore store;
  store.open(path);
  std::vector<std::string> keys = keyNames(1000);
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 1000; ++i) {
      switch (i % 3) {
        case 0: store.setInt(keys[i], round + i); break;
        case 1: store.setFloat(keys[i], static_cast<float>(round) * 0.5f); break;
        default: store.setString(keys[i], "dress-" + std::to_string(round));
      }
    }
    benchmark::DoNotOptimize(store.flush());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  store.close();
  removeStore(path);
}
BENCHMARK(BM_ThousandWritesThenFlush)->Unit(benchmark::kMillisecond);

// The same 1,000 writes without the flush: the cost in memory alone.
void BM_ThousandWritesInMemory(benchmark::State& state) {
  std::string path = storePath("memory.db");
  qv::SettingsStore store;
  store.open(path);
  std::vector<std::string> keys = keyNames(1000);
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 1000; ++i) store.setInt(keys[i], round + i);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  store.deleteAll();
  store.close();
  removeStore(path);
}
BENCHMARK(BM_ThousandWritesInMemory)->Unit(benchmark::kMicrosecond);

// One changed key, then a flush, in a store already holding range(0) keys.
void BM_FlushOneChangedKey(benchmark::State& state) {
  auto count = static_cast<int>(state.range(0));
  std::string path = storePath("one-key-" + std::to_string(count) + ".db");
  qv::SettingsStore store;
  store.open(path);
  std::vector<std::string> keys = keyNames(count);
  for (int i = 0; i < count; ++i) store.setString(keys[i], "value " + std::to_string(i));
  store.flush();
  int round = 0;
  for (auto _ : state) {
    store.setInt(keys[static_cast<std::size_t>(round % count)], round);
    ++round;
    benchmark::DoNotOptimize(store.flush());
  }
  store.close();
  removeStore(path);
}
BENCHMARK(BM_FlushOneChangedKey)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Opening (and loading) a store of range(0) keys.
void BM_OpenStore(benchmark::State& state) {
  auto count = static_cast<int>(state.range(0));
  std::string path = storePath("open-" + std::to_string(count) + ".db");
  {
    qv::SettingsStore store;
    store.open(path);
    std::vector<std::string> keys = keyNames(count);
    for (int i = 0; i < count; ++i) store.setInt(keys[i], i);
  }
  for (auto _ : state) {
    qv::SettingsStore store;
    benchmark::DoNotOptimize(store.open(path));
  }
  removeStore(path);
}
BENCHMARK(BM_OpenStore)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
