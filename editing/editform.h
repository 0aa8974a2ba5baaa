// The edit form: opening a creature (or a new one) in the form, accepting
// the form into the record, cancelling, and the per-creature note files.
#ifndef VORNEDITFORM_H
#define VORNEDITFORM_H

#include <cstddef>

class Fl_Text_Buffer;

// Opens the form. pid below 52 is a position of the edit-list row (row 0
// of the list maps: -1 "New Player", -2 "New Monster", else a slot); 52 and
// 53 are slots used directly. Anything else, a line that stands for nothing
// and a full slot range do nothing.
void editPlayer(int pid);
// Accepts the form into slot pid (0-53) and closes it. The note is written
// to the note file of the stored name; a note emptied in the form removes
// the file it was shown from.
void savePlayer(int pid);
// Closes the form without storing it.
void cancelEdit();

// The note file of a creature: the system directory, the name and ".note".
// Characters that could lead outside the directory ("/", "\", "..") and
// control characters are written as "_" in the file name; the record keeps
// the name as it is.
void noteFilePath(char *out, size_t size, const char *name);
// Loads the note of slot s into a buffer, emptied first: a missing file (or
// a slot out of range) gives an empty note.
void loadCreatureNote(Fl_Text_Buffer *buffer, int s);

#endif
