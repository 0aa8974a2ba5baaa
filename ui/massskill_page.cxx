// the Mass Skill Check page: built with its own part; the page stands empty until then.
#include "ui/massskill_page.h"
#include "ui/pages.h"

void build_massskill_page(int, int, int, int) {}
