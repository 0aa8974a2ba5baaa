// the Auto Damage page: built with its own part; the page stands empty until then.
#include "ui/autodamage_page.h"
#include "ui/pages.h"

Fl_Check_Browser *a_OTADList = nullptr;

void build_autodamage_page(int, int, int, int) {}
