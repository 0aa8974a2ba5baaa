// Widgets of the Notes page.
#ifndef VORN_NOTES_PAGE_H
#define VORN_NOTES_PAGE_H

class Fl_Text_Editor;

extern Fl_Text_Editor *a_NotesArea;

#endif
