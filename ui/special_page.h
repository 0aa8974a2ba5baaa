// Widgets of the Special Actions page.
#ifndef VORN_SPECIAL_PAGE_H
#define VORN_SPECIAL_PAGE_H

class Fl_Browser;
class Fl_Button;
class Fl_Output;

extern Fl_Browser *a_OOActionList;             // "Select action"
extern Fl_Button *a_OOtherAction;              // "Do action"
extern Fl_Output *a_OOtherActionDescription;   // "What this action does"

#endif
