// the Status page: built with its own part; the page stands empty until then.
#include "ui/status_page.h"
#include "ui/pages.h"

Fl_Browser *a_OStatusList = nullptr;

void build_status_page(int, int, int, int) {}
