// the Name Generator page: built with its own part; the page stands empty until then.
#include "ui/names_page.h"
#include "ui/pages.h"

Fl_Browser *aGN_NameList1 = nullptr;
Fl_Browser *aGN_NameList2 = nullptr;
Fl_Browser *aGN_NameList3 = nullptr;

void build_names_page(int, int, int, int) {}
