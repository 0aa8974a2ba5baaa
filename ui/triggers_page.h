// Widgets of the Triggers page.
#ifndef VORN_TRIGGERS_PAGE_H
#define VORN_TRIGGERS_PAGE_H

// Forward declarations suffice because only pointers are declared here. Each pointer is null until
// build_triggers_page assigns it.
class Fl_Check_Browser;
class Fl_Input;
class Fl_Check_Button;
class Fl_Button;

extern Fl_Check_Browser *a_OTTriggerList;
extern Fl_Input *a_OTTriggerRounds;
extern Fl_Input *a_OTTriggerMessage;
extern Fl_Check_Button *a_OTTriggerEveryRound;
extern Fl_Button *a_OTTriggerAccept;
extern Fl_Button *a_OTTriggerCancel;

#endif
