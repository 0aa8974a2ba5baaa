// Widgets of the Edit/Add page: encounter-level calculator.
#ifndef VORN_EDIT_ELCALC_H
#define VORN_EDIT_ELCALC_H

class Fl_Group;
class Fl_Counter;
class Fl_Browser;

extern Fl_Group *aEL_CalculatorGroup;
extern Fl_Counter *aELC_ELLevel;
extern Fl_Browser *aELC_Results;

#endif
