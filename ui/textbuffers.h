// The toolkit's text buffers of the notes and the details, and the text
// files read into them and written from them (through the file service).
#ifndef VORNTEXTBUFFERS_H
#define VORNTEXTBUFFERS_H

#include <string>

class Fl_Text_Buffer;

// The four text buffers created at start-up.
extern Fl_Text_Buffer *notes_buffer;
extern Fl_Text_Buffer *edit_notes_buffer;
extern Fl_Text_Buffer *initiator_details_buffer;
extern Fl_Text_Buffer *defender_details_buffer;

// Puts text read from a file into a text buffer, as textFromFile.
void setBufferText(Fl_Text_Buffer *buffer, const std::string &text);
// Loads a whole text file into a buffer; a missing file leaves it empty.
// False when the file exists but could not be read (the buffer is empty).
bool loadTextFile(Fl_Text_Buffer *buffer, const char *path);
// Writes a whole buffer to path as saveTextFile; true when it is on disk.
bool saveTextBuffer(Fl_Text_Buffer *buffer, const char *path);

#endif
