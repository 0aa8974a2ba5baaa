// Widgets of the Adjustments page.
#ifndef VORN_ADJUST_PAGE_H
#define VORN_ADJUST_PAGE_H

class Fl_Check_Browser;

extern Fl_Check_Browser *a_OTAdjustPartSelect;
extern Fl_Check_Browser *a_OTAdjustSystemList;
extern Fl_Check_Browser *a_OTAdjustType;
extern Fl_Check_Browser *a_OTAdjustEffectsType;
extern Fl_Check_Browser *a_OTAdjustList;

#endif
