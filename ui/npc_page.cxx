// the NPC Generator page: built with its own part; the page stands empty until then.
#include "ui/npc_page.h"
#include "ui/pages.h"

void build_npc_page(int, int, int, int) {}
