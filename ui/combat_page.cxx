// the Combat page: built with its own part; the page stands empty until then.
#include "ui/combat_page.h"
#include "ui/pages.h"

Fl_Output *a_CTACBreakdown = nullptr;
Fl_Browser *a_CTWeaponDetails = nullptr;
Fl_Browser *a_CBActionType = nullptr;
Fl_Output *a_CTAttacksLeft = nullptr;
Fl_Button *a_CTHelp = nullptr;
Fl_Check_Browser *a_CTCombatMods = nullptr;

void build_combat_page(int, int, int, int) {}
