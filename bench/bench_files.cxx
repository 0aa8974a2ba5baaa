// Loading and saving all data, with the full quick-monster library.
#include <benchmark/benchmark.h>

#include "bench/benchutil.h"
#include "records/startup.h"

static void BM_SaveAll(benchmark::State &state) {
  benchSetUp();
  benchFillCreatures();
  for (auto _ : state) benchmark::DoNotOptimize(saveAllData());
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);

static void BM_LoadAll(benchmark::State &state) {
  benchSetUp();
  benchFillCreatures();
  saveAllData();
  for (auto _ : state) loadAllData();
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);
