// Widgets of the XP Calc page.
#ifndef VORN_XPCALC_PAGE_H
#define VORN_XPCALC_PAGE_H

// The XP Calc page widgets, which build_xpcalc_page sets; each stays null until it runs.
class Fl_Input;
class Fl_Check_Button;
class Fl_Button;
class Fl_Browser;

extern Fl_Input *a_OXPPartyLevel;
extern Fl_Check_Button *a_OXPCalcIncAll;
extern Fl_Button *a_OXPCalcRefresh;
extern Fl_Browser *a_OXPCalcList;
extern Fl_Input *a_OXPValue;
extern Fl_Button *a_OXPAdd;

#endif
