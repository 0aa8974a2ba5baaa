// The free notes of the "Notes" tab, kept in notes.txt in the system
// directory.
#ifndef VORN_NOTES_H
#define VORN_NOTES_H

// "Load": the notes buffer is emptied and refilled from notes.txt (what was
// typed since is dropped); a missing file leaves it empty.
void loadNotes();
// "Save": the whole notes buffer replaces notes.txt. A failure is reported
// and leaves the previous file as it was; returns true when saved.
bool saveNotes();

#endif
