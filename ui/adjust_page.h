// Widgets of the Adjustments page.
#ifndef VORN_ADJUST_PAGE_H
#define VORN_ADJUST_PAGE_H

class Fl_Check_Browser;
class Fl_Input;
class Fl_Button;

extern Fl_Check_Browser *a_OTAdjustList;        // "Adjustments": the 20 active slots
extern Fl_Check_Browser *a_OTAdjustSystemList;  // "Predefined Adjustments"
extern Fl_Check_Browser *a_OTAdjustEffects;     // "Whom it effects"
extern Fl_Check_Browser *a_OTAdjustIDEnds;      // "Initiative to Follow/Caster"
extern Fl_Input *a_OTAdjustRounds;
extern Fl_Input *a_OTAdjustMessage;
extern Fl_Check_Browser *a_OTAdjustPartSelect;
extern Fl_Input *a_OTAdjustValue;
extern Fl_Check_Browser *a_OTAdjustType;
extern Fl_Check_Browser *a_OTAdjustEffectsType;
extern Fl_Button *a_OTAdjustAccept;
extern Fl_Button *a_OTAdjustCancel;
extern Fl_Button *a_OTAdjustSystemSave;
extern Fl_Button *a_OTAdjustDump;

#endif
