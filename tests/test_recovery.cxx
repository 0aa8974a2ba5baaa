// Recovery after a crash: journal.dat written as the changes happen, read
// back up to its first damaged entry, and offered at start-up. The fault
// injection kills the real program at random moments of a scripted fight
// and starts the game again, with and without recovery.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Window.H>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/undo.h"
#include "records/journal.h"
#include "records/operation.h"
#include "records/recovery.h"
#include "records/unsaved.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "tests/tools/fightscript.h"
#include "ui/dialogs.h"
#include "ui/windows.h"

namespace {
// Answers every are-you-sure question with one button, and keeps what was
// asked; unlike answerAreYouSure it is no failure when nothing is asked.
struct Answers {
  int button;
  bool pressed = false;
  std::vector<std::string> asked;
  explicit Answers(int b) : button(b) { Fl::add_timeout(0.0, tick, this); }
  ~Answers() { Fl::remove_timeout(tick, this); }
  static void tick(void *data) {
    Answers *a = static_cast<Answers *>(data);
    bool shown = AYSWindow && AYSWindow->shown();
    if (shown && !a->pressed) {
      a->asked.push_back(AYSMessage->value());
      AYSButton[a->button]->do_callback();
    }
    a->pressed = shown;  // once for each showing
    Fl::repeat_timeout(0.005, tick, data);
  }
};

void writeBytes(const std::string &path, const std::string &bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void change(int slot, int hp, const char *what) {
  OperationScope click;
  players[slot].i_hp[HP_CUR] = hp;
  writeLog(what);
}
}  // namespace

class Recovery : public VornTest {
 protected:
  // A saved game started as the program starts it.
  void startSavedGame() {
    fightSetUp();
    ASSERT_NO_FATAL_FAILURE(saveGameFiles());
    startUp();
    ASSERT_EQ(saveAllData(), 0);
  }
};

// Every change is in journal.dat as soon as its operation ends, undo
// included; a save starts the file afresh.
TEST_F(Recovery, EveryChangeIsInTheFileAsItHappens) {
  ASSERT_NO_FATAL_FAILURE(startSavedGame());
  EXPECT_TRUE(readJournalFile(journalFilePath().c_str()).entries.empty());
  change(0, 150, "Damage: Aric");
  change(1, 120, "Damage: Mira");
  JournalFile j = readJournalFile(journalFilePath().c_str());
  ASSERT_TRUE(j.header);
  ASSERT_EQ(j.entries.size(), 2u);
  EXPECT_EQ(j.entries[1], journalEntryBytes(1));
  EXPECT_FALSE(j.damagedEnd);
  doUndoAction(UA_UNDO);
  j = readJournalFile(journalFilePath().c_str());
  ASSERT_EQ(j.entries.size(), 3u);
  EXPECT_EQ(j.entries[2], inverseEntry(journalEntryBytes(1), 0).substr(0, 4) + j.entries[2].substr(4, 8) +
                              inverseEntry(journalEntryBytes(1), 0).substr(12));
  ASSERT_EQ(saveAllData(), 0);
  j = readJournalFile(journalFilePath().c_str());
  EXPECT_TRUE(j.header);
  EXPECT_TRUE(j.entries.empty());
  EXPECT_EQ(j.round, config.i_roundCount);
}

// A save made off the click is on disk only later: until then journal.dat
// keeps the changes it holds, and when it is written the file starts again
// from that save, with the changes made after it copied the tables (an
// undo among them as its inverse). A save that fails keeps them all.
TEST_F(Recovery, TheFileStartsAgainOnlyOnceTheSaveIsOnDisk) {
  ASSERT_NO_FATAL_FAILURE(startSavedGame());
  const int round = config.i_roundCount;
  change(0, 150, "Damage: Aric");
  {
    OperationScope click;
    config.i_roundCount = round + 1;
    saveAllDataLater();
  }
  // The journal file moves on only on this thread, when the save is done.
  JournalFile j = readJournalFile(journalFilePath().c_str());
  ASSERT_EQ(j.entries.size(), 2u) << "the change and the click that saved, as the save is not on disk yet";
  change(1, 120, "Damage: Mira");
  change(2, 110, "Damage: Bran");
  doUndoAction(UA_UNDO);
  ASSERT_EQ(finishSaves(), 0);
  j = readJournalFile(journalFilePath().c_str());
  ASSERT_TRUE(j.header);
  EXPECT_EQ(j.round, round + 1) << "the header names the save the file follows";
  ASSERT_EQ(j.entries.size(), 4u) << "the saving click, two changes and an undo after the copy";
  EXPECT_NE(j.entries[1].find("Damage: Mira"), std::string::npos);
  EXPECT_NE(j.entries[3].find("Undone: Damage: Bran"), std::string::npos);

  // Started again from the saved files, the file brings back exactly the
  // changes the save did not hold.
  const std::string crashed = tablesFingerprint();
  {
    Answers yes(0);
    startUp();
    ASSERT_EQ(yes.asked.size(), 1u);
  }
  EXPECT_EQ(tablesFingerprint(), crashed);

  // A failed save starts nothing again.
  ASSERT_EQ(saveAllData(), 0);
  change(3, 100, "Damage: Dara");
  const std::string before = readFile(journalFilePath());
  const std::string party = gamePath(config.c_partyFilename);
  ASSERT_EQ(rename(party.c_str(), (party + ".moved").c_str()), 0);
  ASSERT_EQ(symlink("/dev/null", party.c_str()), 0);
  {
    OperationScope click;
    saveAllDataLater();
  }
  EXPECT_EQ(finishSaves(), 1);
  closeAlert();
  EXPECT_EQ(readFile(journalFilePath()).substr(0, before.size()), before) << "every change since the last good save stays";
  EXPECT_TRUE(unsavedChanges());
  unlink(party.c_str());
  rename((party + ".moved").c_str(), party.c_str());
}

// Leaving with "Yes, Exit" and giving up the unsaved changes is no crash:
// the next start asks nothing, and the changes stay in journal.dat.old.
TEST_F(Recovery, ChangesGivenUpAtTheExitAreNotOfferedBack) {
  ASSERT_NO_FATAL_FAILURE(startSavedGame());
  change(0, 150, "Damage: Aric");
  const std::string journal = readFile(journalFilePath());
  answerDialog([] {
    if (!a_Exit->shown()) return false;
    a_EBExit->do_callback();  // "Yes, Exit"
    return true;
  });
  answerAreYouSure(0);  // "Exit and discard the unsaved changes ?"
  doSystemExit();
  ASSERT_EQ(exitStatus, 0);
  EXPECT_EQ(readFile(refusedJournalPath()), journal);
  EXPECT_TRUE(readJournalFile(journalFilePath().c_str()).entries.empty());
  Answers yes(0);
  startUp();
  EXPECT_TRUE(yes.asked.empty()) << yes.asked[0];
  EXPECT_EQ(players[0].i_hp[HP_CUR], 200) << "the saved game";
}

// A damaged or half-written end is ignored from the first bad entry on:
// a cut frame, a flipped byte, a length beyond the file, a bad header.
TEST_F(Recovery, ADamagedEndIsIgnoredFromTheFirstBadEntryOn) {
  ASSERT_NO_FATAL_FAILURE(startSavedGame());
  for (int i = 0; i < 4; i++) change(i < 3 ? i : 10, 100 + i, "Damage");
  const std::string path = journalFilePath();
  const std::string whole = readFile(path);
  ASSERT_EQ(readJournalFile(path.c_str()).entries.size(), 4u);
  std::vector<size_t> frameStart;
  for (size_t at = 24; at < whole.size();) {
    frameStart.push_back(at);
    uint32_t length;
    memcpy(&length, whole.data() + at, 4);
    at += 8 + length;
  }
  ASSERT_EQ(frameStart.size(), 4u);
  struct Case {
    const char *what;
    std::string bytes;
    size_t good;
  };
  std::string flipped = whole;
  flipped[frameStart[2] + 20] ^= 0x10;
  std::string longer = whole;
  uint32_t huge = 0x7fffffff;
  memcpy(&longer[frameStart[3]], &huge, 4);
  std::string badHeader = whole;
  badHeader[9] ^= 1;
  std::vector<Case> cases = {
      {"cut in the last entry", whole.substr(0, whole.size() - 3), 3},
      {"cut in the length of the last frame", whole.substr(0, frameStart[3] + 2), 3},
      {"a byte flipped in the third entry", flipped, 2},
      {"a length beyond the file", longer, 3},
      {"a damaged header", badHeader, 0},
      {"whole", whole, 4},
  };
  for (const Case &c : cases) {
    writeBytes(path, c.bytes);
    JournalFile j = readJournalFile(path.c_str());
    EXPECT_EQ(j.entries.size(), c.good) << c.what;
    EXPECT_EQ(j.damagedEnd, c.good != 4) << c.what;
  }

  // At start-up only the good entries come back.
  writeBytes(path, flipped);
  Answers yes(0);
  startUp();
  ASSERT_EQ(yes.asked.size(), 1u);
  EXPECT_NE(yes.asked[0].find(": 2 changes after the last save (round 1, "), std::string::npos) << yes.asked[0];
  EXPECT_EQ(players[0].i_hp[HP_CUR], 100);
  EXPECT_EQ(players[1].i_hp[HP_CUR], 101);
  EXPECT_EQ(players[2].i_hp[HP_CUR], 200) << "the entry with the flipped byte is not trusted";
  EXPECT_EQ(players[10].i_hp[HP_CUR], 200) << "nor what comes after it";
}

// "Yes" brings the changes back as changes: unsaved, undoable, in the new
// journal.dat; "No" keeps the saved game and the journal as journal.dat.old.
TEST_F(Recovery, StartUpAsksAndRecoversOrKeepsTheJournalAside) {
  ASSERT_NO_FATAL_FAILURE(startSavedGame());
  change(0, 150, "Damage: Aric");
  change(10, 90, "Damage: Ogre");
  const std::string crashed = tablesFingerprint();
  const std::string journal = readFile(journalFilePath());

  {
    Answers no(1);
    startUp();
    ASSERT_EQ(no.asked.size(), 1u);
    EXPECT_EQ(no.asked[0].rfind("VORN was not closed properly: 2 changes after the last save (round 1, ", 0), 0u)
        << no.asked[0];
    EXPECT_NE(no.asked[0].find("). Recover them?"), std::string::npos) << no.asked[0];
  }
  EXPECT_EQ(players[0].i_hp[HP_CUR], 200);
  EXPECT_EQ(players[10].i_hp[HP_CUR], 200);
  EXPECT_EQ(readFile(refusedJournalPath()), journal);
  EXPECT_TRUE(readJournalFile(journalFilePath().c_str()).entries.empty());
  EXPECT_FALSE(unsavedChanges());

  writeBytes(journalFilePath(), journal);
  {
    Answers yes(0);
    startUp();
    EXPECT_EQ(yes.asked.size(), 1u);
  }
  EXPECT_EQ(tablesFingerprint(), crashed);
  EXPECT_TRUE(unsavedChanges());
  EXPECT_EQ(journalApplied(), 2u);
  EXPECT_EQ(readJournalFile(journalFilePath().c_str()).entries.size(), 2u) << "the recovered changes stay recoverable";
  doUndoAction(UA_UNDO);
  EXPECT_EQ(players[10].i_hp[HP_CUR], 200);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 150);

  // A journal whose changes the saved files already hold asks nothing.
  ASSERT_EQ(saveAllData(), 0);
  writeBytes(journalFilePath(), journal);
  players[0].i_hp[HP_CUR] = 150;
  players[10].i_hp[HP_CUR] = 90;
  ASSERT_EQ(saveAllData(), 0);
  writeBytes(journalFilePath(), journal);
  {
    Answers yes(0);
    startUp();
    EXPECT_TRUE(yes.asked.empty());
  }
}

// ---------------------------------------------------------------- fault injection
namespace {
struct Step {
  std::string tables, system, party, monsters;
};

// The lines the driver wrote: step k at index k.
std::vector<Step> readSteps(const std::string &path) {
  std::vector<Step> steps;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    int k;
    Step s;
    if (!(words >> k >> s.tables >> s.system >> s.party >> s.monsters)) break;  // a line cut by the kill
    if (k != static_cast<int>(steps.size())) break;
    steps.push_back(s);
  }
  return steps;
}

pid_t startDriver(const std::string &dir, const std::string &out, int steps, int ms) {
  std::string program = std::string(VORN_BINARY_DIR) + "/tests/vorn_fightdriver";
  std::string n = std::to_string(steps), interval = std::to_string(ms);
  // The driver holds the game directory as any VORN does: this process,
  // whose start-up took it, lets it go first.
  releaseGameDirectory();
  fflush(nullptr);  // the child must not write this process's buffers again
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    FILE *quiet = freopen("/dev/null", "w", stdout);
    (void)quiet;
    execl(program.c_str(), program.c_str(), out.c_str(), n.c_str(), interval.c_str(), (char *)nullptr);
    _exit(127);
  }
  return pid;
}

bool one(const std::string &value, const std::vector<std::string> &allowed) {
  for (const std::string &a : allowed)
    if (value == a) return true;
  return false;
}
}  // namespace

TEST_F(Recovery, KilledAtRandomMomentsOfAFightTheGameComesBack) {
  const int STEPS = 40, MS = 4, KILLS = 50;
  // The game the fight starts from, as the program itself saves it.
  fightSetUp();
  ASSERT_NO_FATAL_FAILURE(saveGameFiles());
  startUp();
  ASSERT_EQ(saveAllData(), 0);
  stopJournalFile();
  const std::vector<std::string> names = {"system.dat", "player.dat", "monst.dat", "qkmonst.dat"};
  std::vector<std::string> start;
  for (const std::string &n : names) start.push_back(readFile(gamePath(n)));
  auto lay = [&]() {
    for (size_t i = 0; i < names.size(); i++) writeBytes(gamePath(names[i]), start[i]);
    for (const char *n : {"journal.dat", "journal.dat.old", "logfile.txt"}) remove(gamePath(n).c_str());
    runCommand("rm -rf '" + gamePath("backups") + "'");
  };

  // The whole fight once, to the end: what every step leaves.
  lay();
  const std::string out = dir + "/../" + dir.substr(dir.rfind('/') + 1) + ".steps";
  pid_t pid = startDriver(dir, out, STEPS, MS);
  ASSERT_TRUE(waitFor([&]() { return readSteps(out).size() == STEPS + 1u; }, 60.0)) << "the fight never ended";
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  const std::vector<Step> full = readSteps(out);

  std::mt19937 random(20140);
  int recoveredLate = 0, asked = 0;
  auto started = std::chrono::steady_clock::now();
  for (int round = 0; round < KILLS; round++) {
    SCOPED_TRACE("kill " + std::to_string(round));
    lay();
    remove(out.c_str());
    pid = startDriver(dir, out, STEPS, MS);
    ASSERT_TRUE(waitFor([&]() { return !readSteps(out).empty(); }, 30.0)) << "the driver never started";
    usleep(std::uniform_int_distribution<int>(0, STEPS * (MS + 6) * 1000)(random));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const size_t k = readSteps(out).size() - 1;  // the last change it told of
    ASSERT_LE(k, static_cast<size_t>(STEPS));
    for (size_t s = 0; s <= k; s++) ASSERT_EQ(readSteps(out)[s].tables, full[s].tables) << "the fight is not the same";
    const Step &told = full[k];
    // The change after it may have reached journal.dat before the line
    // telling of it was written: the driver fingerprints the whole tables.
    const Step &next = full[k + 1 <= static_cast<size_t>(STEPS) ? k + 1 : k];

    // No file half-written: each data file is the one of the last save, or
    // of a save the kill came in.
    EXPECT_TRUE(one(fileFingerprint(gamePath("system.dat")), {told.system, next.system}));
    EXPECT_TRUE(one(fileFingerprint(gamePath("player.dat")), {told.party, next.party}));
    EXPECT_TRUE(one(fileFingerprint(gamePath("monst.dat")), {told.monsters, next.monsters}));
    const std::string journal = readFile(gamePath("journal.dat"));

    // Without recovery: the saved game, the journal kept aside.
    {
      Answers no(1);
      startUp();
      if (!no.asked.empty()) {
        asked++;
        EXPECT_EQ(readFile(gamePath("journal.dat.old")), journal);
      }
    }
    // The first step whose files these are made the save: its tables are
    // the ones loaded. (A kill in the middle of a save leaves some files of
    // each; every one of them whole.)
    Step files{"", fileFingerprint(gamePath("system.dat")), fileFingerprint(gamePath("player.dat")),
               fileFingerprint(gamePath("monst.dat"))};
    for (size_t s = 0; s <= k + 1 && s <= static_cast<size_t>(STEPS); s++)
      if (full[s].system == files.system && full[s].party == files.party && full[s].monsters == files.monsters) {
        EXPECT_EQ(tablesFingerprint(), full[s].tables) << "without recovery the tables are those of the last save";
        break;
      }
    EXPECT_TRUE(one(fileFingerprint(gamePath("system.dat")), {told.system, next.system}));

    // With recovery: the state after the last change that reached the file.
    writeBytes(gamePath("journal.dat"), journal);
    remove(gamePath("journal.dat.old").c_str());
    {
      Answers yes(0);
      startUp();
    }
    std::string recovered = tablesFingerprint();
    EXPECT_TRUE(one(recovered, {told.tables, next.tables})) << "after step " << k;
    if (recovered != told.tables) recoveredLate++;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  printf("%d kills in %.1f s; %d asked to recover; %d recovered a change made just before the kill\n", KILLS,
         seconds, asked, recoveredLate);
  EXPECT_GT(asked, KILLS / 4) << "the kills should mostly come between saves";
  remove(out.c_str());
}
