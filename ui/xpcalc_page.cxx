// the XP Calc page: built with its own part; the page stands empty until then.
#include "ui/xpcalc_page.h"
#include "ui/pages.h"

void build_xpcalc_page(int, int, int, int) {}
