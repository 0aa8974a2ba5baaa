// The Notes tab: Load drops what was typed, Save and the save-all write
// notes.txt, a failed save is told.
#include "tests/testutil.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Editor.H>
#include <FL/Fl_Window.H>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "app/startup.h"
#include "records/savequeue.h"
#include "records/vornfiles.h"
#include "ui/notes_page.h"
#include "ui/system_page.h"
#include "ui/textbuffers.h"
#include "ui/vornnew.h"

namespace {
std::string notesText() {
  char *t = notes_buffer->text();
  std::string s = t;
  free(t);
  return s;
}

bool writeText(const std::string &path, const std::string &text) {
  return writeFileAtomic(path.c_str(), text.data(), text.size());
}
}  // namespace

class Notes : public VornTest {};

TEST_F(Notes, StartUpLoadsTheNotesIntoTheEditor) {
  ASSERT_TRUE(writeText(gamePath("notes.txt"), "Orcs at the ford.\nThe bridge is out.\n"));
  startUp();
  ASSERT_NE(notes_buffer, nullptr);
  EXPECT_EQ(a_NotesArea->buffer(), notes_buffer);
  EXPECT_EQ(notesText(), "Orcs at the ford.\nThe bridge is out.\n");
  EXPECT_STREQ(a_NotesLoad->label(), "Load");
  EXPECT_STREQ(a_NotesSave->label(), "Save");
}

TEST_F(Notes, LoadDropsWhatWasTypedAndReadsTheFileAgain) {
  ASSERT_TRUE(writeText(gamePath("notes.txt"), "Session 4: the crypt.\n"));
  startUp();
  a_NotesArea->insert_position(notes_buffer->length());
  a_NotesArea->insert("The lich is awake.\n");
  EXPECT_EQ(notesText(), "Session 4: the crypt.\nThe lich is awake.\n");
  press(a_NotesLoad);
  EXPECT_EQ(notesText(), "Session 4: the crypt.\n");

  // The file changed behind the editor's back: Load shows it.
  ASSERT_TRUE(writeText(gamePath("notes.txt"), "Rewritten.\n"));
  press(a_NotesLoad);
  EXPECT_EQ(notesText(), "Rewritten.\n");

  // No file: the notes are empty, without a message.
  ASSERT_EQ(remove(gamePath("notes.txt").c_str()), 0);
  a_NotesArea->insert("typed");
  press(a_NotesLoad);
  EXPECT_EQ(notesText(), "");
  EXPECT_FALSE(alertWindow && alertWindow->shown() && std::string(alertMessage->value()).find("otes") != std::string::npos);
}

TEST_F(Notes, SaveAndSaveAllWriteTheWholeBuffer) {
  startUp();
  ASSERT_FALSE(fileExists(gamePath("notes.txt")));
  a_NotesArea->insert("Treasure: 300 gp, a +1 dagger.\nNo newline at the end");
  press(a_NotesSave);
  EXPECT_EQ(readFile(gamePath("notes.txt")), "Treasure: 300 gp, a +1 dagger.\nNo newline at the end");

  // The save of all data writes the notes as well.
  notes_buffer->text("After the fight.\n");
  EXPECT_EQ(saveAllData(), 0);
  EXPECT_EQ(readFile(gamePath("notes.txt")), "After the fight.\n");

  // What was saved is what Load brings back.
  notes_buffer->text("");
  press(a_NotesLoad);
  EXPECT_EQ(notesText(), "After the fight.\n");
}

// The notes' own Save and Load come after a save-all clicked before them,
// which the save worker may still be writing.
TEST_F(Notes, SaveAndLoadComeAfterTheSaveAllBeforeThem) {
  startUp();
  notes_buffer->text("Before the fight.\n");
  press(aSys_SaveAll);
  notes_buffer->text("After the fight.\n");
  press(a_NotesSave);  // never overtaken by the older notes of the save-all
  EXPECT_FALSE(savesPending());
  EXPECT_EQ(readFile(gamePath("notes.txt")), "After the fight.\n");

  notes_buffer->text("Typed later.\n");
  press(aSys_SaveAll);
  notes_buffer->text("");
  press(a_NotesLoad);  // reads what that save-all copied
  EXPECT_EQ(notesText(), "Typed later.\n");
}

TEST_F(Notes, AFailedSaveIsToldAndKeepsTheNotes) {
  startUp();
  closeAlert();  // the files a fresh game lacks
  // A folder where the file should be: the new notes cannot replace it.
  ASSERT_EQ(mkdir(gamePath("notes.txt").c_str(), 0755), 0);
  notes_buffer->text("Do not lose this.\n");
  press(a_NotesSave);
  ASSERT_TRUE(alertWindow && alertWindow->shown());
  EXPECT_EQ(std::string(alertMessage->value()),
            "Notes Save Failed (" + gamePath("notes.txt") + "): it is not a regular file");
  EXPECT_EQ(notesText(), "Do not lose this.\n");
  EXPECT_EQ(runCommand("ls -a " + dir + " | grep -c vorn-tmp || true"), "0\n") << "a temporary file was left";
}
