// Widgets of the Dice Roller page.
#ifndef VORN_DICE_PAGE_H
#define VORN_DICE_PAGE_H

class Fl_Browser;
class Fl_Counter;
class Fl_Button;

// The columns for d4, d6, d8, d10, d12, d20, d30 and d100.
extern Fl_Browser *a_ODRList1, *a_ODRList2, *a_ODRList3, *a_ODRList4, *a_ODRList5, *a_ODRList6, *a_ODRList7,
    *a_ODRList8;
extern Fl_Counter *a_ODRCount;
extern Fl_Button *a_ODRReroll;

#endif
