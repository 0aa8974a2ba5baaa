// The journal of accepted changes at full tables: what recording adds to a
// click, and undo and redo of the biggest ordinary entry, an end of round.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "app/undo.h"
#include "bench/benchutil.h"
#include "combat/endofround.h"
#include "records/journal.h"
#include "records/operation.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/history_page.h"

namespace {
// Every creature, adjustment, trigger and automatic damage in use, the
// library loaded, and the journal started there.
void fullTables() {
  benchSetUp();
  benchFillCreatures();
  benchFillAdjustments(50);
  for (int s = 0; s < NUM_CREATURES; s++) {
    players[s].i_bleeding = 1;
    players[s].i_doneAttacks = players[s].i_noAttacks;
  }
  benchFillEffects(50, "1d6 1d4 2", 20, false);
  config.i_whenBleed = 1;
  config.i_roundsSave = 0;
  config.flags.f_logfile = 0;
  startUndo();
}

// An end of round made one entry; the journal holds it in force.
void oneEndOfRound() {
  fullTables();
  {
    OperationScope operation;
    endOfRound();
  }
  if (journalSize() != 1) fprintf(stderr, "the end of round made %zu entries\n", journalSize());
}
}  // namespace

// What every click costs that changes nothing: the comparison alone.
static void BM_JournalClickWithoutChange(benchmark::State &state) {
  fullTables();
  for (auto _ : state) benchmark::DoNotOptimize(journalRecord());
}
BENCHMARK(BM_JournalClickWithoutChange)->Unit(benchmark::kMicrosecond);

// An accepted attack as one operation: hit points, the attack counts and
// a log line, then the end of the operation with everything hooked to it
// (the entry recorded, the buttons set).
static void BM_JournalRecordAttack(benchmark::State &state) {
  fullTables();
  int n = 0;
  for (auto _ : state) {
    beginOperation();
    players[n % NUM_CREATURES].i_hp[HP_CUR] -= 3;
    players[(n + 7) % NUM_CREATURES].i_doneAttacks++;
    players[(n + 7) % NUM_CREATURES].w_weapons[0].i_doneAttacks++;
    writeLog("Melee: B - Orc -> 0 - Aldric (HP:3 Bd:0 St:0 In:0) Cur:9");
    n++;
    endOperation();
  }
  if (journalSize() == 0) state.SkipWithError("nothing was recorded");
}
BENCHMARK(BM_JournalRecordAttack)->Unit(benchmark::kMicrosecond);

// An end of round recorded: everything it moved compared and stored.
static void BM_JournalRecordEndOfRound(benchmark::State &state) {
  fullTables();
  bool made = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (made) journalUndo();  // back to the round before: the same end of round again
    endOfRound();             // outside an operation: recorded below
    state.ResumeTiming();
    made = journalRecord();
    if (!made) state.SkipWithError("the end of round made no entry");
  }
}
BENCHMARK(BM_JournalRecordEndOfRound)->Unit(benchmark::kMicrosecond);

// An end of round undone and redone over and over, only one of the two
// timed: `timeUndo` or the redo.
template <class Undo, class Redo>
void undoAndRedo(benchmark::State &state, bool timeUndo, Undo undo, Redo redo) {
  oneEndOfRound();
  for (auto _ : state) {
    if (!timeUndo) state.PauseTiming();
    undo();
    if (timeUndo) state.PauseTiming();
    else state.ResumeTiming();
    redo();
    if (timeUndo) state.ResumeTiming();
  }
}

// Undo and redo of an end of round by the journal: the bytes put back.
static void BM_JournalUndoEndOfRound(benchmark::State &state) { undoAndRedo(state, true, journalUndo, journalRedo); }
BENCHMARK(BM_JournalUndoEndOfRound)->Unit(benchmark::kMicrosecond);

static void BM_JournalRedoEndOfRound(benchmark::State &state) { undoAndRedo(state, false, journalUndo, journalRedo); }
BENCHMARK(BM_JournalRedoEndOfRound)->Unit(benchmark::kMicrosecond);

// "Undo" and "Redo" pressed: the bytes put back, every list and page shown
// afresh from the tables, the log line, the buttons.
static void BM_UndoButtonEndOfRound(benchmark::State &state) {
  undoAndRedo(state, true, [] { doUndoAction(UA_UNDO); }, [] { doUndoAction(UA_REDO); });
}
BENCHMARK(BM_UndoButtonEndOfRound)->Unit(benchmark::kMicrosecond);

static void BM_RedoButtonEndOfRound(benchmark::State &state) {
  undoAndRedo(state, false, [] { doUndoAction(UA_UNDO); }, [] { doUndoAction(UA_REDO); });
}
BENCHMARK(BM_RedoButtonEndOfRound)->Unit(benchmark::kMicrosecond);

// The History page refilled after a change while it is on show, with the
// journal at its 1,000 entries.
static void BM_HistoryRefillThousandEntries(benchmark::State &state) {
  fullTables();
  for (int n = 0; n < 1000; n++) {
    beginOperation();
    players[n % NUM_CREATURES].i_hp[HP_CUR] = 100 + n % 200;
    writeLog("Melee: B - Orc -> 0 - Aldric (HP:3 Bd:0 St:0 In:0) Cur:9");
    endOperation();
  }
  if (journalSize() < 1000) state.SkipWithError("the journal holds fewer than 1,000 entries");
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    beginOperation();
    players[n % NUM_CREATURES].i_hp[HP_CUR] = 50 + n++ % 7;
    endOperation();
    state.ResumeTiming();
    benchmark::DoNotOptimize(historyLineOf(0));  // the list is filled again first
  }
}
BENCHMARK(BM_HistoryRefillThousandEntries)->Unit(benchmark::kMicrosecond);
