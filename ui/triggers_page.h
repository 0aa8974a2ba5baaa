// Widgets of the Triggers page.
#ifndef VORN_TRIGGERS_PAGE_H
#define VORN_TRIGGERS_PAGE_H

class Fl_Check_Browser;

extern Fl_Check_Browser *a_OTTriggerList;

#endif
