// Every heavy click at full tables, each timed one by one (median and 90th
// percentile), beside its floor measured in the same run: the work no
// program doing the same thing could skip (the same bytes read or written
// plainly, the same lines put into bare lists, a bare window redrawn).
//   vorn_clicks [ITERATIONS]     (run in an X display; scripts/bench does)
//
// Full tables: all 52 creature slots listed, the 663-entry library loaded,
// 20 adjustments in force each naming 51 creatures with five parts, 10
// triggers, 10 automatic damages each on all 52 creatures, every creature
// bleeding, the log on and the periodic save every round. Each click runs as
// one operation, as a user event does, so the log lines of the click are
// written at its end and counted in its time.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Tile.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench/benchutil.h"
#include "bench/drawnfonts.h"
#include "combat/initiative.h"
#include "combat/lists.h"
#include "combat/specialactions.h"
#include "editing/qkmonsters.h"
#include "effects/hptotals.h"
#include "records/operation.h"
#include "records/rules.h"
#include "records/savequeue.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tools/vorntreasure.h"
#include "ui/combat_page.h"
#include "ui/edit_library.h"
#include "ui/edit_page.h"
#include "ui/initiative_page.h"
#include "ui/status_page.h"
#include "ui/system_page.h"
#include "ui/textbuffers.h"
#include "ui/treasure_page.h"
#include "ui/vornnew.h"
#include "ui/windows.h"

namespace {
using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------- figures
struct Figure {
  double median, p90;
};
Figure figure(std::vector<double> us) {
  std::sort(us.begin(), us.end());
  return {us[us.size() / 2], us[us.size() * 9 / 10]};
}

// Times `run` once per iteration, `prepare` untimed before each.
Figure timeEach(int iterations, const std::function<void(int)> &prepare, const std::function<void()> &run) {
  std::vector<double> us;
  for (int i = 0; i < iterations; i++) {
    prepare(i);
    auto start = Clock::now();
    run();
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  return figure(us);
}

// A click: one operation, its end (the log's one write) included.
void click(const std::function<void()> &action) {
  OperationScope operation;
  action();
}

void drawnPixels() {
  Fl::flush();
  XSync(fl_display, False);
}

void report(const char *what, const Figure &f, const char *floorWhat, const Figure &floor) {
  printf("| %s | %.0f | %.0f | %s | %.0f | %.0f |\n", what, f.median, f.p90, floorWhat, floor.median, floor.p90);
  fflush(stdout);
}

// ---------------------------------------------------------------- floors
// The lines of some lists, to be put into bare lists of the same text size.
struct ListLines {
  bool check;  // a check list
  int size;
  std::vector<std::string> lines;
};
std::vector<ListLines> snapshot(std::initializer_list<Fl_Browser *> lists,
                                std::initializer_list<Fl_Check_Browser *> checkLists = {}) {
  std::vector<ListLines> out;
  for (Fl_Browser *b : lists) {
    ListLines l{false, b->textsize(), {}};
    for (int i = 1; i <= b->size(); i++) l.lines.push_back(b->text(i) ? b->text(i) : "");
    out.push_back(l);
  }
  for (Fl_Check_Browser *b : checkLists) {
    ListLines l{true, b->textsize(), {}};
    for (int i = 1; i <= b->nitems(); i++) l.lines.push_back(b->text(i) ? b->text(i) : "");
    out.push_back(l);
  }
  return out;
}
Fl_Browser *bareList = nullptr;
Fl_Check_Browser *bareCheckList = nullptr;
void fillBare(const std::vector<ListLines> &lists) {
  for (const ListLines &l : lists) {
    if (l.check) {
      bareCheckList->textsize(l.size);
      bareCheckList->clear();
      for (const std::string &line : l.lines) bareCheckList->add(line.c_str());
    } else {
      bareList->textsize(l.size);
      bareList->clear();
      for (const std::string &line : l.lines) bareList->add(line.c_str());
    }
  }
}
size_t lineCount(const std::vector<ListLines> &lists) {
  size_t n = 0;
  for (const ListLines &l : lists) n += l.lines.size();
  return n;
}

// One write of `bytes` bytes appended to a scratch file: the log's floor.
int scratchFd = -1;
void writeOnce(size_t bytes) {
  static std::string text;
  text.assign(bytes, 'x');
  if (write(scratchFd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) abort();
}

// The bytes one save copies from the tables.
size_t saveBytes() {
  char *notes = notes_buffer->text();
  size_t n = SYSTEM_FILE_BYTES + PARTY_FILE_BYTES + MONSTER_FILE_BYTES + strlen(notes);
  free(notes);
  return n;
}
void copyOnce(size_t bytes) {
  static std::vector<char> from(1 << 21, 1), to(1 << 21);
  memcpy(to.data(), from.data(), bytes);
  asm volatile("" : : "r"(to.data()) : "memory");
}

// Plain writes of files of these sizes, each synced, no rename.
void writeFilesPlainly(const std::vector<size_t> &sizes, bool sync) {
  static std::vector<char> bytes(1 << 21, 2);
  for (size_t i = 0; i < sizes.size(); i++) {
    std::string path = benchGameDir() + "/plain" + std::to_string(i);
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || write(fd, bytes.data(), sizes[i]) != static_cast<ssize_t>(sizes[i])) abort();
    if (sync && fsync(fd) != 0) abort();
    close(fd);
  }
}
void readFilesPlainly(const std::vector<std::string> &names) {
  static std::vector<char> bytes(1 << 21);
  for (const std::string &name : names) {
    int fd = open(name.c_str(), O_RDONLY);
    if (fd < 0) abort();
    while (read(fd, bytes.data(), bytes.size()) > 0) {
    }
    close(fd);
  }
}


// ---------------------------------------------------------------- tables
// Every creature, adjustment, trigger and automatic damage in use, lasting
// the run; nobody drops within a run, so no alert is on screen.
void fullTables() {
  benchFillCreatures(400);
  for (int i = 0; i < NUM_CREATURES; i++) config.i_idList[IDL_INITIATORS][i] = i;
  benchFillAdjustments(1000000);
  benchFillEffects(1000000, "1d3 1d2 1", NUM_CREATURES, true);
}

// The state of a round in the middle of a fight: everyone has acted, is
// bleeding and has lost some hit points (different each round, as in a
// fight, so every data file changes and the periodic save writes them all).
void prepareRound(int i) {
  for (int s = 0; s < NUM_CREATURES; s++) {
    VORNplayer &p = players[s];
    p.i_bleeding = 1;
    p.i_hp[HP_CUR] = 300 - (i % 50);
    p.i_doneAttacks = p.i_noAttacks;
  }
  // The save of the round before is on disk: clicks come seconds apart.
  waitForSaves();
}

long logSize() {
  struct stat st;
  return stat((benchGameDir() + "/logfile.txt").c_str(), &st) == 0 ? st.st_size : 0;
}
}  // namespace

int main(int argc, char **argv) {
  int iterations = argc > 1 ? atoi(argv[1]) : 200;
  if (iterations < 10) iterations = 10;

  Fl_Double_Window *main = benchSetUp();
  const std::string &gameDir = benchGameDir();

  fullTables();
  config.flags.f_logfile = -1;
  config.i_whenBleed = 1;
  config.i_roundsSave = 1;
  config.flags.f_rollInitEveryRnd = 0;
  reloadNames(RN_EDIT_LISTS);
  doInitiativeAction(IA_REFRESH);
  doInitiativeAction(IA_ACCEPT);
  main->show();
  a_TMain->value(a_TCombat);
  drawnPixels();

  Fl_Double_Window bareListWindow(808, 700);
  bareList = new Fl_Browser(10, 10, 390, 600);
  bareCheckList = new Fl_Check_Browser(410, 10, 390, 600);
  bareListWindow.end();
  BareWindow bare;
  bare.show();
  drawnPixels();
  scratchFd = open((gameDir + "/scratch").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);

  printf("%d clicks each, times in microseconds\n\n", iterations);
  printf("| Click | Median | 90th pct | Floor | Median | 90th pct |\n|---|---|---|---|---|---|\n");
  auto none = [](int) {};

  // ---- End Of Round, log and periodic save on
  prepareRound(0);
  long before = logSize();
  click([] { a_CTEndOfRound->do_callback(); });
  waitForSaves();
  size_t logBytes = static_cast<size_t>(logSize() - before);
  auto roundLists = snapshot({a_CBInitiators, aEdit_players, aEdit_monsters, a_OStatusList, a_CTDefender},
                             {a_CTOtherActions, a_CTSpellEffects, a_CTSpellSaved});
  size_t copied = saveBytes();
  auto roundFloor = [&] {
    fillBare(roundLists);
    writeOnce(logBytes);
    copyOnce(copied);
  };
  Figure round = timeEach(iterations, prepareRound, [] { click([] { a_CTEndOfRound->do_callback(); }); });
  Figure roundBare = timeEach(iterations, none, roundFloor);
  char what[200];
  snprintf(what, sizeof what, "%zu lines into bare lists, one write of the %zu log bytes, a copy of the %zu bytes saved",
           lineCount(roundLists), logBytes, copied);
  report("End Of Round (52 creatures, 10 automatic damages on all, 20 adjustments, log, save every round)", round, what,
         roundBare);

  Figure roundDrawn = timeEach(iterations, prepareRound, [] {
    click([] { a_CTEndOfRound->do_callback(); });
    drawnPixels();
  });
  Figure roundDrawnBare = timeEach(iterations, none, [&] {
    roundFloor();
    bare.redraw();
    drawnPixels();
  });
  report("End Of Round with the window redrawn (pixels on the X server)", roundDrawn,
         "the same, and a bare 808 x 700 window redrawn", roundDrawnBare);
  waitForSaves();

  // ---- saving and loading
  auto changeTables = [](int i) {
    players[0].i_hp[HP_CUR] = 100 + i % 50;
    players[FIRST_MONSTER].i_hp[HP_CUR] = 100 + i % 50;
    config.i_roundCount = i;
    waitForSaves();
  };
  Figure saveClick = timeEach(iterations, changeTables, [] { click([] { aSys_SaveAll->do_callback(); }); });
  Figure copyBare = timeEach(iterations, none, [&] { copyOnce(copied); });
  snprintf(what, sizeof what, "a copy of the same %zu bytes", copied);
  report("Save All (the click: tables copied, the save queued)", saveClick, what, copyBare);

  int saves = iterations / 4 < 20 ? 20 : iterations / 4;
  Figure saveDisk = timeEach(saves, changeTables, [] {
    aSys_SaveAll->do_callback();
    waitForSaves();
  });
  std::vector<size_t> sizes = {SYSTEM_FILE_BYTES, PARTY_FILE_BYTES, MONSTER_FILE_BYTES};
  Figure writeBare = timeEach(saves, none, [&] { writeFilesPlainly(sizes, true); });
  report("a save on disk, on the worker (system, party, monsters changed; each synced and renamed)", saveDisk,
         "plain writes of the same 3 files, each synced", writeBare);
  long written = filesWrittenBySaves();
  Figure saveSame = timeEach(iterations, [](int) { waitForSaves(); }, [] {
    aSys_SaveAll->do_callback();
    waitForSaves();
  });
  if (filesWrittenBySaves() != written) fprintf(stderr, "an unchanged save wrote files\n");
  report("a save of unchanged data, on disk (nothing written)", saveSame, what, copyBare);

  Figure load = timeEach(iterations, none, [] { click([] { aSys_LoadAll->do_callback(); }); });
  auto loadLists = snapshot({a_CBInitiators, aEdit_players, aEdit_monsters, a_OStatusList, a_CTDefender},
                            {a_CTOtherActions, a_CTSpellEffects, a_CTSpellSaved});
  std::vector<std::string> files = {"system.dat", "player.dat", "monst.dat", "qkmonst.dat"};
  Figure loadBare = timeEach(iterations, none, [&] {
    readFilesPlainly(files);
    fillBare(loadLists);
  });
  snprintf(what, sizeof what, "plain reads of the same 4 files, %zu lines into bare lists", lineCount(loadLists));
  report("Load All (with the 663-entry library)", load, what, loadBare);
  fullTables();

  // ---- the library
  // The name of the library's last entry in use: every entry before it is
  // compared and passed over.
  char last[32] = "";
  std::vector<std::string> names;
  for (int e = 0; e < QKMONSTERS_IN_FILE; e++) {
    names.push_back(nameOf(qkmonsters[e]).text);
    if (!isFreeSlotName(names.back().c_str())) copyText(last, names.back().c_str());
  }
  auto scan = [&](bool substring, const char *text) {
    int found = 0;
    for (const std::string &n : names)
      if (substring ? strcasestr(n.c_str(), text) != nullptr : strncasecmp(n.c_str(), text, strlen(text)) == 0) found++;
    asm volatile("" : : "r"(found));
  };
  // A search as clicked, against a plain scan of the names that fills a
  // bare list with the same lines.
  auto timeSearch = [&](const std::string &title, const char *text, Fl_Widget *button, bool substring) {
    Figure clicked = timeEach(iterations, none, [&] { click([&] {
                                a_EdtQkMonstSearch->value(text);
                                button->do_callback();
                              }); });
    auto lines = snapshot({a_EdtQkMonList});
    Figure bare = timeEach(iterations, none, [&] {
      scan(substring, text);
      fillBare(lines);
    });
    snprintf(what, sizeof what, "a plain %sscan of the 663 names, %zu line%s into a bare list",
             substring ? "substring " : "", lineCount(lines), lineCount(lines) == 1 ? "" : "s");
    report(title.c_str(), clicked, what, bare);
  };
  timeSearch("Quick monster search for \"" + std::string(last) + "\", the last entry in use (all 663 compared)", last,
             a_EdtQkMonstSearch, false);
  timeSearch("Quick monster search, empty text (every entry matches, the list full)", "", a_EdtQkMonstSearch, false);
  timeSearch("Advanced search \"dragon\"", "dragon", aEdit_QkMonstersWildSearch, true);

  // ---- the creature lists, 20 adjustments in force
  Figure edit = timeEach(iterations, none, [] { click([] { reloadNames(RN_EDIT_LISTS); }); });
  auto editLines = snapshot({aEdit_players, aEdit_monsters});
  Figure editBare = timeEach(iterations, none, [&] { fillBare(editLines); });
  snprintf(what, sizeof what, "%zu lines into bare lists", lineCount(editLines));
  report("Edit lists rebuilt, 52 creatures", edit, what, editBare);

  Figure order = timeEach(iterations, none, [] { click([] { reloadNames(RN_INITIATORS); }); });
  auto orderLines = snapshot({a_CBInitiators});
  Figure orderBare = timeEach(iterations, none, [&] { fillBare(orderLines); });
  snprintf(what, sizeof what, "%zu lines into a bare list", lineCount(orderLines));
  report("Order of action rebuilt, 52 creatures, 20 adjustments on 51 each", order, what, orderBare);

  config.i_actionInitID = 3;
  Figure targets = timeEach(iterations, none, [] { click([] { buildCombatTargets(); }); });
  auto targetLines = snapshot({a_CTDefender}, {a_CTOtherActions, a_CTSpellEffects, a_CTSpellSaved});
  Figure targetsBare = timeEach(iterations, none, [&] { fillBare(targetLines); });
  snprintf(what, sizeof what, "%zu lines into bare lists", lineCount(targetLines));
  report("Combat targets built, 52 creatures, 20 adjustments on 51 each", targets, what, targetsBare);

  Figure accept = timeEach(iterations, none, [] { click([] { doInitiativeAction(IA_ACCEPT); }); });
  snprintf(what, sizeof what, "%zu lines into a bare list", lineCount(orderLines));
  report("Accept Initiatives (order of action built and listed)", accept, what, orderBare);

  Figure adjust = timeEach(iterations, none, [] {
    int total = 0;
    for (int type = 0; type < ADJUSTMENT_KINDS; type++) total += getAdjustment(5, type) + getAdjustment(25, type);
    asm volatile("" : : "r"(total));
  });
  Figure adjustBare = timeEach(iterations, none, [] {
    long sum = 0;
    for (int t = 0; t < 2 * ADJUSTMENT_KINDS; t++)
      for (const VORNmodifiers &m : config.action_mods) {
        for (int w : m.i_whom) sum += w;
        for (const auto &part : m.i_data) sum += part[0];
      }
    asm volatile("" : : "r"(sum));
  });
  report("getAdjustment, 14 totals, 20 adjustments on 51 creatures each (not a click)", adjust,
         "a plain read of the 20 records, 14 times", adjustBare);

  aRT_ELLevel->value(20);
  Figure treasure = timeEach(iterations, none, [] { click([] { aRT_Generate->do_callback(); }); });
  auto treasureLines = snapshot({aRT_Treasure});
  Figure treasureBare = timeEach(iterations, none, [&] { fillBare(treasureLines); });
  snprintf(what, sizeof what, "%zu lines into a bare list", lineCount(treasureLines));
  report("Treasure at encounter level 20", treasure, what, treasureBare);

  close(scratchFd);
  return 0;
}
