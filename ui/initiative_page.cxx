// the Initiatives page: built with its own part; the page stands empty until then.
#include "ui/initiative_page.h"
#include "ui/pages.h"

Fl_Browser *a_IActions = nullptr;

void build_initiative_page(int, int, int, int) {}
