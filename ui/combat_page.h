// Widgets of the Combat page.
#ifndef VORN_COMBAT_PAGE_H
#define VORN_COMBAT_PAGE_H

class Fl_Browser;
class Fl_Button;
class Fl_Check_Browser;
class Fl_Output;

extern Fl_Output *a_CTACBreakdown;
extern Fl_Browser *a_CTWeaponDetails;
extern Fl_Browser *a_CBActionType;
extern Fl_Output *a_CTAttacksLeft;
extern Fl_Button *a_CTHelp;
extern Fl_Check_Browser *a_CTCombatMods;

#endif
