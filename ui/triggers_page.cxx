// the Triggers page: built with its own part; the page stands empty until then.
#include "ui/triggers_page.h"
#include "ui/pages.h"

Fl_Check_Browser *a_OTTriggerList = nullptr;

void build_triggers_page(int, int, int, int) {}
