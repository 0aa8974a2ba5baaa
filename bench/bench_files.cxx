// Loading and saving all data, with the full quick-monster library.
#include <benchmark/benchmark.h>

#include "app/startup.h"
#include "bench/benchutil.h"
#include "records/vornrecords.h"

static void BM_SaveAll(benchmark::State &state) {
  benchSetUp();
  benchFillCreatures();
  int round = 0;
  for (auto _ : state) {
    config.i_roundCount = ++round;  // a save of unchanged data writes nothing
    players[0].i_hp[HP_CUR] = round % 40;
    players[FIRST_MONSTER].i_hp[HP_CUR] = round % 40;
    benchmark::DoNotOptimize(saveAllData());
  }
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);

static void BM_LoadAll(benchmark::State &state) {
  benchSetUp();
  benchFillCreatures();
  saveAllData();
  for (auto _ : state) loadAllData();
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);
