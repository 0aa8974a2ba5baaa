// the Edit/Add page: encounter-level calculator: built with its own part; the page stands empty until then.
#include "ui/edit_elcalc.h"
#include "ui/pages.h"

void build_edit_elcalc(int, int, int, int) {}
