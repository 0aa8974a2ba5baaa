// Backup generations: kept before every save replaces a file, 20 of each,
// never stopping a save; listed and restored from the Backups window, the
// restore undone like any change.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Text_Buffer.H>
#include <dirent.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "app/backup_restore.h"
#include "app/startup.h"
#include "app/undo.h"
#include "editing/qkmonsters.h"
#include "records/backups.h"
#include "records/journal.h"
#include "records/operation.h"
#include "records/unsaved.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/backups_window.h"
#include "ui/dialogs.h"
#include "ui/system_page.h"
#include "ui/textbuffers.h"

namespace {
std::vector<std::string> folder(const std::string &dir) {
  std::vector<std::string> names;
  if (DIR *d = opendir(dir.c_str())) {
    while (struct dirent *e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> kept(const std::string &dir, const std::string &name) {
  std::vector<std::string> found;
  for (const std::string &n : folder(dir))
    if (n.compare(0, name.size() + 1, name + ".") == 0) found.push_back(n);
  return found;
}

int roundIn(const std::string &path) {
  VORNsystem s;
  memset(&s, 0, sizeof s);
  if (readFileInto(path.c_str(), &s, sizeof s) != static_cast<long>(sizeof s)) return -1;
  return s.i_roundCount;
}

// The party, the monsters and the settings, without what only selects (the
// slot in the form, the list maps: the journal's view state).
std::string tables() {
  std::string view = journalViewState();
  journalSetViewState(std::string(view.size(), '\0'));
  std::string t(reinterpret_cast<const char *>(players), sizeof players);
  t.append(reinterpret_cast<const char *>(&config), sizeof config);
  journalSetViewState(view);
  return t;
}

// A save at the end of a round in which every file changed: a file whose
// bytes did not change is not written again, and so replaces nothing.
void saveAtRound(int round) {
  OperationScope click;
  config.i_roundCount = round;
  players[0].i_hp[HP_CUR] = round;
  players[10].i_hp[HP_CUR] = round;
  notes_buffer->text(("The dragon sleeps, round " + std::to_string(round) + ".").c_str());
  ASSERT_EQ(saveAllData(), 0);
}
}  // namespace

class Backups : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    startUp();     // the text buffers, the journal file
    closeAlert();  // the missing files are reported
    setUpCreature(0, "Ann", 20);
    setUpCreature(10, "Orc", 12);
    notes_buffer->text("The dragon sleeps.");
  }
  std::string backups() const { return dir + "/backups"; }
};

// Every file a save replaces is kept under its name and the date and time;
// the 20 newest of each stay.
TEST_F(Backups, EachSaveKeepsTheFilesItReplacesAndTheNewest20Stay) {
  saveAtRound(1);
  EXPECT_TRUE(folder(backups()).empty()) << "the first save replaced nothing";
  for (int round = 2; round <= 26; round++) saveAtRound(round);
  const std::regex name("(system|player|monst)\\.dat\\.\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d(-\\d+)?|"
                        "notes\\.txt\\.\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d(-\\d+)?");
  for (const std::string &n : folder(backups())) EXPECT_TRUE(std::regex_match(n, name)) << n;
  for (const char *file : {"system.dat", "player.dat", "monst.dat", "notes.txt"})
    EXPECT_EQ(kept(backups(), file).size(), 20u) << file;
  // The saves of rounds 2-26 replaced the files of rounds 1-25: the newest
  // twenty, rounds 6-25, are kept.
  std::vector<BackupGeneration> list = listBackups();
  ASSERT_EQ(list.size(), 20u);
  for (size_t i = 0; i < list.size(); i++) {
    EXPECT_EQ(list[i].round, 25 - static_cast<int>(i)) << "newest first";
    EXPECT_EQ(list[i].party, "player.dat");
    EXPECT_EQ(list[i].monsters, "monst.dat");
    EXPECT_EQ(list[i].files, (std::vector<std::string>{"monst.dat", "notes.txt", "player.dat", "system.dat"}));
    EXPECT_EQ(roundIn(backupPath("system.dat", list[i].name)), list[i].round);
  }
  EXPECT_EQ(readFile(backupPath("notes.txt", list[0].name)), "The dragon sleeps, round 25.");

  // The library is kept the same way when it is written.
  ASSERT_TRUE(saveQkMonsters());
  ASSERT_TRUE(saveQkMonsters());
  EXPECT_EQ(kept(backups(), "qkmonst.dat").size(), 1u);
}

// A backup folder that cannot be made stops no save; the reason is said
// once, not at every save.
TEST_F(Backups, ASaveWithTheBackupFolderUnwritableStillSaves) {
  saveAtRound(1);
  writeFileAtomic((dir + "/backups").c_str(), "x", 1);  // a file where the folder goes
  closeAlert();
  saveAtRound(2);
  EXPECT_EQ(roundIn(gamePath("system.dat")), 2) << "the save was made";
  ASSERT_TRUE(alertWindow->shown());
  EXPECT_NE(std::string(alertMessage->value()).find("No backup could be kept"), std::string::npos)
      << alertMessage->value();
  closeAlert();
  saveAtRound(3);
  EXPECT_EQ(roundIn(gamePath("system.dat")), 3);
  EXPECT_FALSE(alertWindow->shown()) << "said once";
  EXPECT_FALSE(unsavedChanges());

  // Once backups work again, a later failure is told again.
  remove((dir + "/backups").c_str());
  saveAtRound(4);
  EXPECT_EQ(kept(backups(), "system.dat").size(), 1u);
  runCommand("rm -rf '" + dir + "/backups'");
  writeFileAtomic((dir + "/backups").c_str(), "x", 1);
  saveAtRound(5);
  EXPECT_TRUE(alertWindow->shown());
}

// The Backups window lists the generations and restores the one picked
// after a question; the game it replaces is kept first, and an undo brings
// it back.
TEST_F(Backups, RestoreFromTheWindowThenUndoGivesTheGameBeforeTheRestore) {
  saveAtRound(3);
  {
    OperationScope click;
    players[0].i_hp[HP_CUR] = 5;
  }
  saveAtRound(4);  // keeps the files of round 3
  {
    OperationScope click;
    players[0].i_hp[HP_CUR] = 1;  // not saved
    players[10].i_hp[HP_CUR] = 2;
  }
  const std::string before = tables();

  press(aSys_Backups);
  ASSERT_TRUE(a_BKWindow->shown());
  std::vector<std::string> lines = browserLines(a_BKList);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("\t@.3\t@.player.dat\t@.monst.dat"), std::string::npos) << lines[1];

  // "No" changes nothing.
  selectLine(a_BKList, 2);
  answerAreYouSure(1);
  press(a_BKRestore);
  EXPECT_TRUE(tables() == before);

  answerAreYouSure(0);
  press(a_BKRestore);
  EXPECT_EQ(config.i_roundCount, 3);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 3) << "as saved at round 3";
  EXPECT_EQ(players[10].i_hp[HP_CUR], 3);
  EXPECT_TRUE(unsavedChanges());
  // The game replaced, unsaved changes and all, is now a generation of its own.
  std::vector<BackupGeneration> list = listBackups();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].round, 4);
  VORNplayer keptParty[10];
  ASSERT_EQ(readFileInto(backupPath("player.dat", list[0].name).c_str(), keptParty, sizeof keptParty),
            static_cast<long>(sizeof keptParty));
  EXPECT_EQ(keptParty[0].i_hp[HP_CUR], 1);
  EXPECT_EQ(browserLines(a_BKList).size(), 3u) << "the list shows it";

  doUndoAction(UA_UNDO);
  EXPECT_TRUE(tables() == before);
  doUndoAction(UA_REDO);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 3);
  press(a_BKClose);
  EXPECT_FALSE(a_BKWindow->shown());
}
