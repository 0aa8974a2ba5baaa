// Widgets of the Dis/Enable page: the listed creatures with a check each,
// and the buttons that disable, enable, delete and close the gaps.
#ifndef VORN_DISABLE_PAGE_H
#define VORN_DISABLE_PAGE_H

class Fl_Button;
class Fl_Check_Browser;

extern Fl_Check_Browser *a_OTDisableList;
extern Fl_Button *a_OTDisableRefresh, *a_OTDisableAllPlayers, *a_OTDisableAllMonsters, *a_OTDisableUnsetAll;
extern Fl_Button *a_OTDisableAcceptDisable, *a_OTDisableAcceptEnable, *a_OTDisableDelete, *a_OTDisableResequence;

#endif
