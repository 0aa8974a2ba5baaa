// Widgets of the Auto Damage page.
#ifndef VORN_AUTODAMAGE_PAGE_H
#define VORN_AUTODAMAGE_PAGE_H

// Only pointers are declared, so forward declarations are enough. The FLTK headers are needed only
// where the widgets are built or used.
class Fl_Check_Browser;
class Fl_Button;
class Fl_Input;
class Fl_Choice;

extern Fl_Check_Browser *a_OTADList;
extern Fl_Button *a_OTADAccept;
extern Fl_Button *a_OTADCancel;
extern Fl_Check_Browser *a_OTADInitiateList;
extern Fl_Check_Browser *a_OTADReceiveList;
extern Fl_Input *a_OTADDescription;
extern Fl_Input *a_OTADDamage;
extern Fl_Input *a_OTADRounds;
extern Fl_Input *a_OTADRoundsDone;
extern Fl_Check_Browser *a_OTADFlags;
extern Fl_Choice *a_OTADType;

#endif
