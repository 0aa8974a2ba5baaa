// the Rnd Treasure page: built with its own part; the page stands empty until then.
#include "ui/treasure_page.h"
#include "ui/pages.h"

void build_treasure_page(int, int, int, int) {}
