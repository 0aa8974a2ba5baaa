// the Notes page: built with its own part; the page stands empty until then.
#include "ui/notes_page.h"
#include "ui/pages.h"

Fl_Text_Editor *a_NotesArea = nullptr;

void build_notes_page(int, int, int, int) {}
