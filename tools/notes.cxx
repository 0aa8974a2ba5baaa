// The free notes: whole-file load and save of notes.txt.
#include "tools/notes.h"

#include <cstdio>

#include "records/vornfiles.h"
#include "ui/dialogs.h"

void loadNotes() {
  if (!notes_buffer) return;
  char path[sizeof systemDir + 16];
  systemPath(path, sizeof path, "notes.txt");
  bool read = loadTextFile(notes_buffer, path);
  noteUnreadFile(path, !read);
  if (!read) doSystemAlertf("Notes Load Failed (%s)", path);
}

bool saveNotes() {
  if (!notes_buffer) return false;
  char path[sizeof systemDir + 16];
  systemPath(path, sizeof path, "notes.txt");
  if (unreadAtLoad(path)) {
    doSystemAlert(notSavedReport(path).c_str());
    return false;
  }
  // The save-all reports a failed notes file in the same words.
  if (!saveTextBuffer(notes_buffer, path)) {
    doSystemAlertf("Notes Save Failed (%s)", path);
    return false;
  }
  printf("Notes saved to %s\n", path);
  return true;
}
