// Widgets of the Notes page.
#ifndef VORN_NOTES_PAGE_H
#define VORN_NOTES_PAGE_H

class Fl_Text_Editor;
class Fl_Button;

extern Fl_Text_Editor *a_NotesArea;
extern Fl_Button *a_NotesLoad;
extern Fl_Button *a_NotesSave;

#endif
