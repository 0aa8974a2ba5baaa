// The Notes page: a free text editor over the notes buffer (created and
// attached by the start-up) with Load and Save.
#include "ui/notes_page.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Text_Editor.H>

#include "tools/notes.h"
#include "ui/pages.h"
#include "ui/widgets.h"

Fl_Text_Editor *a_NotesArea = nullptr;
Fl_Button *a_NotesLoad = nullptr;
Fl_Button *a_NotesSave = nullptr;

static void cb_a_NotesLoad(Fl_Button *, void *) { loadNotes(); }
static void cb_a_NotesSave(Fl_Button *, void *) { saveNotes(); }

void build_notes_page(int x, int y, int w, int h) {
  a_NotesArea = new Fl_Text_Editor(x + 5, y + 5, w - 10, h - 45);
  a_NotesArea->textfont(FL_COURIER);
  a_NotesLoad = makeButton(x + 10, y + h - 33, 80, 25, "Load", (Fl_Callback *)cb_a_NotesLoad, FL_YELLOW);
  a_NotesLoad->tooltip("Load or Reload the notes");
  a_NotesSave = makeButton(x + 100, y + h - 33, 80, 25, "Save", (Fl_Callback *)cb_a_NotesSave, FL_CYAN);
  a_NotesSave->tooltip("Save the notes to the notes.txt file");
}
