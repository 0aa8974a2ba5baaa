// How a save treats the file system: texts never cut, links written
// through, permissions kept, devices and folders refused, the files of one
// save put in place together, a save cut short completed at the next start.
#include <FL/Fl_Button.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Window.H>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/startup.h"
#include "editing/editform.h"
#include "records/savequeue.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "tools/notes.h"
#include "ui/dialogs.h"
#include "ui/edit_page.h"
#include "ui/notes_page.h"
#include "ui/textbuffers.h"

namespace {
std::string bufferText(Fl_Text_Buffer *b) {
  char *t = b->text();
  std::string s = t;
  free(t);
  return s;
}

std::string alertText() { return alertWindow && alertWindow->shown() ? alertMessage->value() : ""; }

bool writeBytes(const std::string &path, const std::string &bytes) {
  FILE *f = fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return fclose(f) == 0 && ok;
}

// UTF-16 little end first with its byte-order mark.
std::string utf16le(const std::u16string &text) {
  std::string out = "\xff\xfe";
  for (char16_t c : text) {
    out += static_cast<char>(c & 0xff);
    out += static_cast<char>(c >> 8);
  }
  return out;
}

std::string filesLike(const std::string &dir, const std::string &pattern) {
  return runCommand("cd " + dir + " && ls -a | grep -e '" + pattern + "' || true");
}
}  // namespace

TEST(TextFromFile, NothingIsCutAtANul) {
  struct Case {
    std::string bytes, text;
  } cases[] = {
      {"plain\n", "plain\n"},
      {std::string("a\0b", 3), "a\xef\xbf\xbd" "b"},
      {std::string("\0\0", 2), "\xef\xbf\xbd\xef\xbf\xbd"},
      {utf16le(u"Orc \u00e9p\u00e9e"), "Orc \xc3\xa9p\xc3\xa9" "e"},
      {std::string("\xfe\xff\0O\0k", 6), "Ok"},                        // big end first
      {utf16le(u"x") + "\x01", "x\xef\xbf\xbd"},                          // an odd last byte
      {std::string("\xff\xfe\x3d\xd8\x00\xde", 6), "\xf0\x9f\x98\x80"},   // a pair: U+1F600
      {std::string("\xff\xfe\x3d\xd8" "A\0", 6), "\xef\xbf\xbd" "A"},    // half a pair
      {"caf\xe9", "caf\xc3\xa9"},                                        // Latin-1 as before
  };
  for (const Case &c : cases) EXPECT_EQ(textFromFile(c.bytes), c.text);
  EXPECT_TRUE(plainUtf8("caf\xc3\xa9\n"));
  EXPECT_FALSE(plainUtf8(std::string("a\0b", 3)));
  EXPECT_FALSE(plainUtf8("caf\xe9"));
}

class SaveFiles : public VornTest {};

// A notes.txt in UTF-16 (3,082 bytes in the report) was saved back as its
// first few bytes. It is read whole, and the original is kept beside it at
// the first save that replaces it.
TEST_F(SaveFiles, NotesThatWereNotPlainTextAreReadWholeAndKeptAsOrig) {
  std::u16string long16;
  for (int i = 0; i < 1540; i++) long16 += static_cast<char16_t>(i % 2 ? u'\u00e9' : u'a');
  const std::string original = utf16le(long16);
  ASSERT_EQ(original.size(), 3082u);
  ASSERT_TRUE(writeBytes(gamePath("notes.txt"), original));
  startUp();
  std::string shown = bufferText(notes_buffer);
  EXPECT_EQ(shown.size(), 770u * 3);  // "a" and "é" (two bytes) 770 times each
  EXPECT_EQ(shown.substr(0, 6), "a\xc3\xa9" "a\xc3\xa9");

  EXPECT_EQ(saveAllData(), 0) << alertText();
  EXPECT_EQ(readFile(gamePath("notes.txt")), shown);
  EXPECT_EQ(readFile(gamePath("notes.txt.orig")), original);
  // Later saves replace a plain file: nothing more is kept.
  notes_buffer->append("more\n");
  EXPECT_TRUE(saveNotes());
  EXPECT_EQ(readFile(gamePath("notes.txt.orig")), original);
  EXPECT_FALSE(fileExists(gamePath("notes.txt.orig.2")));

  // A NUL byte in a plain file is shown as a replacement character, and
  // that original is kept under the next name.
  const std::string withNul("Orcs\0at the ford", 16);
  ASSERT_TRUE(writeBytes(gamePath("notes.txt"), withNul));
  loadNotes();
  EXPECT_EQ(bufferText(notes_buffer), "Orcs\xef\xbf\xbd" "at the ford");
  EXPECT_TRUE(saveNotes());
  EXPECT_EQ(readFile(gamePath("notes.txt")), "Orcs\xef\xbf\xbd" "at the ford");
  EXPECT_EQ(readFile(gamePath("notes.txt.orig.2")), withNul);
}

TEST_F(SaveFiles, ACreatureNoteIsNeverCutAndAFailedOneIsTold) {
  startUp();
  alertWindow->hide();  // the start-up's report of the missing files
  VORNplayer &hero = setUpCreature(0, "Hero", 12);
  char path[8192];
  noteFilePath(path, sizeof path, hero.c_name);
  const std::string withNul("Hates\0goblins", 13);
  ASSERT_TRUE(writeBytes(path, withNul));
  openEditSlot(0);
  EXPECT_EQ(bufferText(edit_notes_buffer), "Hates\xef\xbf\xbd" "goblins");
  press(aEdt_Accept);
  EXPECT_EQ(readFile(path), "Hates\xef\xbf\xbd" "goblins");
  EXPECT_EQ(readFile(std::string(path) + ".orig"), withNul);
  EXPECT_EQ(alertText(), "");

  // A note that cannot be written (here a folder holds its name) is told.
  ASSERT_EQ(remove(path), 0);
  ASSERT_EQ(remove((std::string(path) + ".orig").c_str()), 0);
  ASSERT_EQ(mkdir(path, 0755), 0);
  openEditSlot(0);
  edit_notes_buffer->text("Owes the party 10 gp");
  press(aEdt_Accept);
  EXPECT_EQ(alertText(), "Note Save Failed (" + std::string(path) + ")");
}

// A file linked elsewhere (a sync folder) stays linked: the save goes to
// the file the link names, its temporary file beside that file.
TEST_F(SaveFiles, ASaveWritesThroughALinkAndKeepsPermissions) {
  ASSERT_EQ(mkdir(gamePath("sync").c_str(), 0755), 0);
  std::string empty(PARTY_FILE_BYTES, '\0');
  ASSERT_TRUE(writeBytes(gamePath("sync/party.dat"), empty));
  ASSERT_EQ(symlink("sync/party.dat", gamePath("player.dat").c_str()), 0);
  ASSERT_TRUE(writeBytes(gamePath("notes.txt"), "secret\n"));
  ASSERT_EQ(chmod(gamePath("notes.txt").c_str(), 0600), 0);
  ASSERT_EQ(chmod(gamePath("sync/party.dat").c_str(), 0640), 0);
  startUp();
  setUpCreature(0, "Hero", 12);
  EXPECT_EQ(saveAllData(), 0) << alertText();

  struct stat st;
  ASSERT_EQ(lstat(gamePath("player.dat").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  VORNplayer back[10];
  ASSERT_EQ(readFileInto(gamePath("sync/party.dat").c_str(), back, sizeof back), (long)sizeof back);
  EXPECT_STREQ(back[0].c_name, "0 - Hero");
  ASSERT_EQ(stat(gamePath("sync/party.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  ASSERT_EQ(stat(gamePath("notes.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  // A new file gets the usual permissions, not those of a temporary file.
  ASSERT_EQ(stat(gamePath("monst.dat").c_str(), &st), 0);
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
  EXPECT_EQ(filesLike(dir, "vorn-tmp"), "");
  EXPECT_EQ(filesLike(gamePath("sync"), "vorn-tmp"), "");
}

// A name that leads to a device, a pipe or a folder is never saved over.
TEST_F(SaveFiles, ASaveRefusesWhatIsNotARegularFile) {
  startUp();
  ASSERT_EQ(symlink("/dev/null", gamePath("player.dat").c_str()), 0);
  ASSERT_EQ(mkfifo(gamePath("monst.dat").c_str(), 0644), 0);
  alertWindow->hide();
  EXPECT_EQ(saveAllData(), 2);
  // Both failures in one alert, one line each.
  EXPECT_EQ(alertText(), "Party File Save Failed (" + gamePath("player.dat") + "): it is not a regular file\n" +
                             "Monster File Save Failed (" + gamePath("monst.dat") + "): it is not a regular file");
  struct stat st;
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  ASSERT_EQ(lstat(gamePath("player.dat").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(lstat(gamePath("monst.dat").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(readFile(gamePath("system.dat")).size(), SYSTEM_FILE_BYTES);  // the rest is saved

  // The same for a single file written on its own.
  EXPECT_EQ(writeFileAtomicWhy(gamePath("monst.dat").c_str(), "x", 1), "it is not a regular file");
  EXPECT_FALSE(writeFileAtomic(gamePath("player.dat").c_str(), "x", 1));
}

// The journal file is replaced without waiting for the disk: the new file
// is whole and in place at once, open for appending, and its sync is left
// to the save worker, which closes its own descriptor when done. A name
// that is not a regular file is left as it is.
TEST_F(SaveFiles, AFileReplacedWithoutWaitingIsWholeAndSyncedByTheWorker) {
  const std::string path = gamePath("replaced.dat");
  ASSERT_TRUE(writeFileAtomic(path.c_str(), "old bytes", 9));
  int fd = replaceFileUnsynced(path.c_str(), "new", 3);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "+1", 2), 2);
  EXPECT_EQ(readFile(path), "new+1");
  EXPECT_EQ(filesLike(dir, "vorn-tmp"), "");

  // The descriptors of this process open on the file.
  auto openOnFile = [&] {
    return runCommand("ls -l /proc/" + std::to_string(getpid()) + "/fd | grep -c -e '" + path + "$' || true");
  };
  ASSERT_EQ(openOnFile(), "1\n");
  ASSERT_TRUE(queueSync(fd));
  ASSERT_EQ(close(fd), 0);
  EXPECT_TRUE(waitFor([&] { return openOnFile() == "0\n"; }, 5.0)) << "the worker keeps a descriptor open";

  ASSERT_EQ(mkdir(gamePath("folder.dat").c_str(), 0755), 0);
  EXPECT_EQ(replaceFileUnsynced(gamePath("folder.dat").c_str(), "x", 1), -1);
  struct stat st;
  ASSERT_EQ(stat(gamePath("folder.dat").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(filesLike(dir, "vorn-tmp"), "");
}

// A save cut between the renames of its files (the marker still names
// them) is completed at the next start; temporary files of a save cut
// before its renames are removed, and nobody else's files are touched.
TEST_F(SaveFiles, TheNextStartCompletesASaveCutShortAndRemovesLeftovers) {
  const std::string oldParty(PARTY_FILE_BYTES, 'o'), newParty(PARTY_FILE_BYTES, 'n');
  const std::string oldNotes = "old notes\n", newNotes = "new notes\n";
  ASSERT_TRUE(writeBytes(gamePath("player.dat"), oldParty));
  ASSERT_TRUE(writeBytes(gamePath("notes.txt"), oldNotes));
  // The system file is already renamed; the party and notes are not.
  const std::string partyTemp = gamePath("player.dat.vorn-tmp.a1b2c3");
  const std::string notesTemp = gamePath("notes.txt.vorn-tmp.d4e5f6");
  ASSERT_TRUE(writeBytes(partyTemp, newParty));
  ASSERT_TRUE(writeBytes(notesTemp, newNotes));
  std::string marker("VORN save 1\0", 12);
  for (const std::string &name : {std::string("system.dat"), std::string("player.dat"), std::string("notes.txt")}) {
    std::string target = gamePath(name);
    std::string temporary = name == "player.dat" ? partyTemp : name == "notes.txt" ? notesTemp
                                                                                   : target + ".vorn-tmp.zzzzzz";
    marker += temporary + '\0' + target + '\0';
  }
  ASSERT_TRUE(writeBytes(gamePath("vorn-save.journal"), marker));
  // Leftovers of a save cut before its renames, and files that are not.
  ASSERT_TRUE(writeBytes(gamePath("monst.dat.vorn-tmp.qwerty"), "half"));
  ASSERT_TRUE(writeBytes(gamePath("monst.dat.vorn-tmp.toolong1"), "mine"));
  ASSERT_TRUE(writeBytes(gamePath("my.vorn-tmp.notes"), "mine"));

  startUp();
  EXPECT_EQ(readFile(gamePath("player.dat")), newParty);
  EXPECT_EQ(bufferText(notes_buffer), newNotes);
  EXPECT_FALSE(fileExists(gamePath("vorn-save.journal")));
  EXPECT_FALSE(fileExists(partyTemp));
  EXPECT_FALSE(fileExists(gamePath("monst.dat.vorn-tmp.qwerty")));
  EXPECT_EQ(readFile(gamePath("monst.dat.vorn-tmp.toolong1")), "mine");
  EXPECT_EQ(readFile(gamePath("my.vorn-tmp.notes")), "mine");
}

// A marker cannot move files about: only a temporary file named after its
// target, beside it, is renamed onto it.
TEST_F(SaveFiles, AMarkerMovesOnlyTemporaryFilesOntoTheirOwnTargets) {
  ASSERT_TRUE(writeBytes(gamePath("keep.txt"), "keep"));
  ASSERT_TRUE(writeBytes(gamePath("evil.vorn-tmp.abcdef"), "evil"));
  std::string marker("VORN save 1\0", 12);
  marker += gamePath("evil.vorn-tmp.abcdef") + '\0' + gamePath("keep.txt") + '\0';
  ASSERT_TRUE(writeBytes(gamePath("vorn-save.journal"), marker));
  EXPECT_EQ(recoverInterruptedSave((dir + "/").c_str()), 0);
  EXPECT_EQ(readFile(gamePath("keep.txt")), "keep");
  EXPECT_FALSE(fileExists(gamePath("vorn-save.journal")));
}

// While another program holds the game directory, a start says so, names
// it and ends without reading or writing anything.
TEST_F(SaveFiles, ASecondStartOnAHeldDirectoryEnds) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    char name[8192];
    snprintf(name, sizeof name, "%s/", dir.c_str());
    char ok = holdGameDirectory(name) == 0 ? 'y' : 'n';
    if (write(ready[1], &ok, 1) != 1) _exit(1);
    for (;;) pause();
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  close(ready[0]);
  close(ready[1]);
  ASSERT_EQ(ok, 'y');
  EXPECT_EQ(holdGameDirectory(systemDir), holder);

  ASSERT_TRUE(writeBytes(gamePath("notes.txt"), "theirs\n"));
  bool asked = false;
  answerDialog([&] {
    if (!alertWindow || !alertWindow->shown()) return false;
    asked = std::string(alertMessage->value()) ==
            "This campaign is already open in another VORN window (pid " + std::to_string(holder) + ")";
    alertButton->do_callback();
    return true;
  });
  startUp();
  EXPECT_TRUE(asked);
  EXPECT_EQ(exitStatus, 1);
  EXPECT_FALSE(fileExists(gamePath("system.dat")));

  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  // The lock died with its program: the directory is free.
  EXPECT_EQ(holdGameDirectory(systemDir), 0);
}
