// Widgets of the Name Generator page.
#ifndef VORN_NAMES_PAGE_H
#define VORN_NAMES_PAGE_H

class Fl_Browser;
class Fl_Button;

extern Fl_Button *aGN_Refresh;
// Short names, short or middle-length names, names of up to six parts.
extern Fl_Browser *aGN_NameList1;
extern Fl_Browser *aGN_NameList2;
extern Fl_Browser *aGN_NameList3;

#endif
