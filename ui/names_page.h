// Widgets of the Name Generator page.
#ifndef VORN_NAMES_PAGE_H
#define VORN_NAMES_PAGE_H

class Fl_Browser;

extern Fl_Browser *aGN_NameList1;
extern Fl_Browser *aGN_NameList2;
extern Fl_Browser *aGN_NameList3;

#endif
