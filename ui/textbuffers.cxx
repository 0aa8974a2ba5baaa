// The text buffers and the text files behind them.
#include "ui/textbuffers.h"

#include <FL/Fl_Text_Buffer.H>

#include <cstdlib>

#include "records/vornfiles.h"

Fl_Text_Buffer *notes_buffer = nullptr;
Fl_Text_Buffer *edit_notes_buffer = nullptr;
Fl_Text_Buffer *initiator_details_buffer = nullptr;
Fl_Text_Buffer *defender_details_buffer = nullptr;

void setBufferText(Fl_Text_Buffer *buffer, const std::string &text) {
  // A null buffer is left alone. Otherwise the text passes through textFromFile, and the toolkit
  // keeps its own copy.
  if (buffer) buffer->text(textFromFile(text).c_str());
}

bool loadTextFile(Fl_Text_Buffer *buffer, const char *path) {
  // The buffer is emptied first, so a failed read never leaves an earlier file's text behind.
  buffer->text("");
  std::string text;
  if (!readWholeFile(path, text)) return !existsButUnreadable(path);
  setBufferText(buffer, text);
  return true;
}

bool saveTextBuffer(Fl_Text_Buffer *buffer, const char *path) {
  // The toolkit hands back a malloc'd copy of the text, which is freed here whatever the write's
  // result.
  char *text = buffer->text();
  bool ok = saveTextFile(path, text);
  free(text);
  return ok;
}
