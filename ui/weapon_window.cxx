// the standard-weapon search window: built with its own part; the page stands empty until then.
#include "ui/weapon_window.h"
#include "ui/pages.h"

void build_weapon_window(int, int) {}
