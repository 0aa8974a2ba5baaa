// the Adjustments page: built with its own part; the page stands empty until then.
#include "ui/adjust_page.h"
#include "ui/pages.h"

Fl_Check_Browser *a_OTAdjustPartSelect = nullptr;
Fl_Check_Browser *a_OTAdjustSystemList = nullptr;
Fl_Check_Browser *a_OTAdjustType = nullptr;
Fl_Check_Browser *a_OTAdjustEffectsType = nullptr;
Fl_Check_Browser *a_OTAdjustList = nullptr;

void build_adjust_page(int, int, int, int) {}
