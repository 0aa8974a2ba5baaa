// the Edit/Add page: quick-monster library: built with its own part; the page stands empty until then.
#include "ui/edit_library.h"
#include "ui/pages.h"

Fl_Choice *a_EdtQkMonCREnvironment = nullptr;

void build_edit_library(int, int, int, int) {}
