// The operations a game master triggers during a fight, at full tables.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "bench/benchutil.h"
#include "combat/endofround.h"
#include "combat/lists.h"
#include "editing/qkmonsters.h"
#include "effects/hptotals.h"
#include "records/operation.h"
#include "records/rules.h"
#include "records/savequeue.h"
#include "records/vornrecords.h"
#include "tools/vorntreasure.h"
#include "ui/edit_library.h"
#include "ui/treasure_page.h"

static void BM_QuickMonsterSearch(benchmark::State &state) {
  benchSetUp();
  // The library's last entry in use: every entry before it is compared.
  char last[32] = "";
  for (int e = 0; e < QKMONSTERS_IN_FILE; e++)
    if (!isFreeSlotName(nameOf(qkmonsters[e]).text)) copyText(last, nameOf(qkmonsters[e]).text);
  for (auto _ : state) searchQkMonsters(last);
}
BENCHMARK(BM_QuickMonsterSearch)->Unit(benchmark::kMicrosecond);

static void BM_QuickMonsterAdvancedSearch(benchmark::State &state) {
  benchSetUp();
  a_EdtQkMonstSearch->value("dragon");
  for (auto _ : state) actionQkMonsters(QKM_WILD_SEARCH);
}
BENCHMARK(BM_QuickMonsterAdvancedSearch)->Unit(benchmark::kMicrosecond);

static void BM_ReloadNamesEditLists(benchmark::State &state) {
  benchSetUp();
  benchFillCreatures();
  for (auto _ : state) reloadNames(RN_EDIT_LISTS);
}
BENCHMARK(BM_ReloadNamesEditLists)->Unit(benchmark::kMicrosecond);

static void BM_ReloadNamesInitiators(benchmark::State &state) {
  benchSetUp();
  benchFillCreatures();
  for (int i = 0; i < NUM_CREATURES; i++) config.i_idList[IDL_INITIATORS][i] = i;
  for (auto _ : state) reloadNames(RN_INITIATORS);
}
BENCHMARK(BM_ReloadNamesInitiators)->Unit(benchmark::kMicrosecond);

static void BM_CombatTargetBuild(benchmark::State &state) {
  benchSetUp();
  benchFillCreatures();
  config.i_actionInitID = 3;
  for (auto _ : state) buildCombatTargets();
}
BENCHMARK(BM_CombatTargetBuild)->Unit(benchmark::kMicrosecond);

static void BM_GetAdjustmentTwentyInForce(benchmark::State &state) {
  benchSetUp();
  benchFillCreatures();
  benchFillAdjustments();
  for (auto _ : state) {
    int total = 0;
    for (int type = 0; type < 7; type++) total += getAdjustment(5, type) + getAdjustment(25, type);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_GetAdjustmentTwentyInForce)->Unit(benchmark::kMicrosecond);

static void BM_TreasureLevel20(benchmark::State &state) {
  benchSetUp();
  aRT_ELLevel->value(20);
  for (auto _ : state) generateRndTreasure();
}
BENCHMARK(BM_TreasureLevel20)->Unit(benchmark::kMicrosecond);

// The end of a round with every effect slot in use and every creature
// bleeding. Nothing is listed, so no window waits for an answer: every
// creature has done its actions and no effect expires.
static void fillRound() {
  benchFillCreatures(400);  // nobody drops: no alert window
  benchFillAdjustments(50);
  for (int s = 0; s < NUM_CREATURES; s++) {
    players[s].i_bleeding = 1;
    players[s].i_doneAttacks = players[s].i_noAttacks;
  }
  benchFillEffects(50, "1d6 1d4 2", NUM_CREATURES, false);
  config.i_whenBleed = 1;
  config.i_roundsSave = 1;  // the periodic save every round
  config.flags.f_logfile = -1;
}

static void BM_EndOfRoundFullTables(benchmark::State &state) {
  benchSetUp();
  for (auto _ : state) {
    state.PauseTiming();
    waitForSaves();  // the round before is saved: clicks come seconds apart
    fillRound();
    players[0].i_hp[HP_CUR] = 290 + static_cast<int>(state.iterations() % 7);  // every file changes
    state.ResumeTiming();
    OperationScope click;  // its log lines written at its end
    endOfRound();
  }
}
BENCHMARK(BM_EndOfRoundFullTables)->Unit(benchmark::kMicrosecond);
