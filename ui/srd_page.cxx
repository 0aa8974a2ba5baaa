// the SRD Text page: built with its own part; the page stands empty until then.
#include "ui/srd_page.h"
#include "ui/pages.h"

Fl_Help_View *a_SRDText = nullptr;

void build_srd_page(int, int, int, int) {}
