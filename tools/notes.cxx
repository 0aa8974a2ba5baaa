// The free notes: whole-file load and save of notes.txt.
#include "tools/notes.h"

#include <FL/Fl_Text_Buffer.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "records/savequeue.h"
#include "records/vornfiles.h"
#include "ui/dialogs.h"
#include "ui/textbuffers.h"

void loadNotes() {
  if (!notes_buffer) return;
  char path[sizeof systemDir + 16];
  systemPath(path, sizeof path, "notes.txt");
  // A save still writing the notes finishes first.
  for (const std::string &failure : waitForSaves()) doSystemAlert(failure.c_str());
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
  // Written after the saves before it (a save-all also writes the notes,
  // and reports a failed notes file in the same words), never overtaken.
  SaveImage image;
  image.path = path;
  char *text = notes_buffer->text();
  image.bytes.assign(text, strlen(text));
  free(text);
  image.failure = "Notes Save Failed (" + image.path + ")";
  image.text = true;
  queueSave({image});
  std::vector<std::string> failures = waitForSaves();
  for (const std::string &failure : failures) doSystemAlert(failure.c_str());
  if (std::find(failures.begin(), failures.end(), image.failure) != failures.end()) return false;
  printf("Notes saved to %s\n", path);
  return true;
}
