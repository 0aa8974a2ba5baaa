// End to end: the real program against a second window on the same
// campaign, kills in the middle of a save, and files it may not read or
// must keep as they are (links, permissions).
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>

#include "records/vornfiles.h"
#include "tests/testutil.h"

namespace {
// The alert grows with the lines it is given; Enter presses its "OK"
// whatever its size.
void closeAlert(RunningVorn &vorn) {
  unsigned long alert = vorn.window("^VORN: Alert Message$");
  ASSERT_NE(alert, 0u);
  pause(500);
  runCommand("xdotool key --window " + std::to_string(alert) + " Return 2>/dev/null");
  ASSERT_TRUE(vorn.gone("^VORN: Alert Message$"));
}

std::string leftovers(const std::string &dir) {
  return runCommand("cd " + dir + " && ls -a | grep -e vorn-tmp -e vorn-save || true");
}
}  // namespace

class CampaignEndToEnd : public VornTest {};

TEST_F(CampaignEndToEnd, ASecondWindowOnTheSameCampaignSaysSoAndEnds) {
  RunningVorn first(dir);
  unsigned long main = first.window(MAIN_WINDOW);
  ASSERT_NE(main, 0u);
  closeAlert(first);  // the first start's missing files

  RunningVorn second(dir, {"/bin/sh", "-c", "exec " VORN_BINARY_DIR "/vorn 2>second.txt"});
  ASSERT_NE(second.window("^VORN: Alert Message$"), 0u) << "the second start did not say anything";
  closeAlert(second);
  EXPECT_EQ(second.waitExit(), 1);
  EXPECT_NE(readFile(gamePath("second.txt"))
                .find("This campaign is already open in another VORN window (pid " + std::to_string(first.pid()) + ")"),
            std::string::npos)
      << readFile(gamePath("second.txt"));
  EXPECT_TRUE(first.running());

  first.saveAndExit(main);
  EXPECT_EQ(readFile(gamePath("player.dat")).size(), PARTY_FILE_BYTES);

  // Once the first is gone, the campaign opens again.
  RunningVorn third(dir);
  ASSERT_NE(third.window(MAIN_WINDOW), 0u);
  EXPECT_TRUE(third.running());
}

// Killed at any moment of "Save && Exit", the next start finds whole files,
// no temporary file and no marker.
TEST_F(CampaignEndToEnd, KillsInTheMiddleOfASaveLeaveWholeFiles) {
  saveGameFiles();
  std::mt19937 random(20);
  std::uniform_int_distribution<int> delay(0, 40);
  for (int run = 0; run < 6; run++) {
    SCOPED_TRACE("run " + std::to_string(run));
    {
      RunningVorn vorn(dir);
      unsigned long main = vorn.window(MAIN_WINDOW);
      ASSERT_NE(main, 0u);
      vorn.closeRequest(main);
      unsigned long exitDialog = vorn.window("^VORN: Exit$");
      ASSERT_NE(exitDialog, 0u);
      vorn.click(exitDialog, 235 + 45, 60 + 12);  // "Save && Exit"
      pause(delay(random));
      kill(vorn.pid(), SIGKILL);
      vorn.waitExit();
    }
    RunningVorn next(dir);
    ASSERT_NE(next.window(MAIN_WINDOW), 0u);
    EXPECT_TRUE(waitFor([&] { return leftovers(dir).empty(); }, 5.0)) << leftovers(dir);
    EXPECT_EQ(readFile(gamePath("system.dat")).size(), SYSTEM_FILE_BYTES);
    EXPECT_EQ(readFile(gamePath("player.dat")).size(), PARTY_FILE_BYTES);
    EXPECT_EQ(readFile(gamePath("monst.dat")).size(), MONSTER_FILE_BYTES);
  }
}

// The permission cases: a party file the program may not read is left as
// it is (as root, who reads everything, a folder in its place); a monster
// file linked elsewhere stays linked, and the notes keep their 0600.
TEST_F(CampaignEndToEnd, FilesItMayNotReadOrMustKeepAsTheyAre) {
  saveGameFiles();
  const bool root = geteuid() == 0;
  const std::string party = gamePath("player.dat");
  const std::string before = readFile(party);
  if (root) {
    ASSERT_EQ(remove(party.c_str()), 0);
    ASSERT_EQ(mkdir(party.c_str(), 0755), 0);
  } else {
    ASSERT_EQ(chmod(party.c_str(), 0), 0);
  }
  ASSERT_EQ(mkdir(gamePath("sync").c_str(), 0755), 0);
  ASSERT_EQ(rename(gamePath("monst.dat").c_str(), gamePath("sync/monst.dat").c_str()), 0);
  ASSERT_EQ(symlink("sync/monst.dat", gamePath("monst.dat").c_str()), 0);
  FILE *notes = fopen(gamePath("notes.txt").c_str(), "w");
  ASSERT_NE(notes, nullptr);
  fputs("secret\n", notes);
  fclose(notes);
  ASSERT_EQ(chmod(gamePath("notes.txt").c_str(), 0600), 0);

  RunningVorn vorn(dir);
  unsigned long main = vorn.window(MAIN_WINDOW);
  ASSERT_NE(main, 0u);
  closeAlert(vorn);  // "Party Load Failed"
  vorn.closeRequest(main);
  unsigned long exitDialog = vorn.window("^VORN: Exit$");
  ASSERT_NE(exitDialog, 0u);
  vorn.click(exitDialog, 235 + 45, 60 + 12);  // "Save && Exit"
  // The party file was not saved: the program says so and stays open.
  closeAlert(vorn);
  EXPECT_TRUE(vorn.running());
  vorn.closeRequest(main);
  exitDialog = vorn.window("^VORN: Exit$");
  ASSERT_NE(exitDialog, 0u);
  vorn.click(exitDialog, 57 + 33, 60 + 12);  // "Yes, Exit"
  // The failed save left the changes unsaved: discarding them is asked.
  unsigned long question = vorn.window("^VORN: Are You Sure");
  ASSERT_NE(question, 0u) << "\"Yes, Exit\" did not ask again";
  vorn.click(question, 100 + 37, 43 + 12);  // "Yes"
  EXPECT_EQ(vorn.waitExit(), 0);

  struct stat st;
  ASSERT_EQ(lstat(party.c_str(), &st), 0);
  if (root) {
    EXPECT_TRUE(S_ISDIR(st.st_mode));
  } else {
    EXPECT_EQ(st.st_mode & 07777, 0u);
    ASSERT_EQ(chmod(party.c_str(), 0644), 0);
    EXPECT_EQ(readFile(party), before);
  }
  ASSERT_EQ(lstat(gamePath("monst.dat").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(readFile(gamePath("sync/monst.dat")).size(), MONSTER_FILE_BYTES);
  ASSERT_EQ(stat(gamePath("notes.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(leftovers(dir), "");
}
