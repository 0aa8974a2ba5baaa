// the Special Actions page: built with its own part; the page stands empty until then.
#include "ui/special_page.h"
#include "ui/pages.h"

void build_special_page(int, int, int, int) {}
