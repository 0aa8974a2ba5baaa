// the Dis/Enable page: built with its own part; the page stands empty until then.
#include "ui/disable_page.h"
#include "ui/pages.h"

void build_disable_page(int, int, int, int) {}
