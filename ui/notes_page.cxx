// The Notes page: a free text editor over the notes buffer (created and
// attached by the start-up) with Load and Save.
#include "ui/notes_page.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Text_Editor.H>

#include "tools/notes.h"
#include "ui/pages.h"

Fl_Text_Editor *a_NotesArea = nullptr;
Fl_Button *a_NotesLoad = nullptr;
Fl_Button *a_NotesSave = nullptr;

void cb_a_NotesLoad(Fl_Button *, void *) { loadNotes(); }
void cb_a_NotesSave(Fl_Button *, void *) { saveNotes(); }

void build_notes_page(int x, int y, int w, int h) {
  a_NotesArea = new Fl_Text_Editor(x + 5, y + 5, w - 10, h - 45);
  a_NotesArea->labelsize(12);
  a_NotesArea->textsize(12);
  a_NotesArea->textfont(FL_COURIER);
  a_NotesLoad = new Fl_Button(x + 10, y + h - 33, 80, 25, "Load");
  a_NotesLoad->labelsize(12);
  a_NotesLoad->color(FL_YELLOW);
  a_NotesLoad->tooltip("Load or Reload the notes");
  a_NotesLoad->callback((Fl_Callback *)cb_a_NotesLoad);
  a_NotesSave = new Fl_Button(x + 100, y + h - 33, 80, 25, "Save");
  a_NotesSave->labelsize(12);
  a_NotesSave->color(FL_CYAN);
  a_NotesSave->tooltip("Save the notes to the notes.txt file");
  a_NotesSave->callback((Fl_Callback *)cb_a_NotesSave);
}
