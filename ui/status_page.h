// Widgets of the Status page.
#ifndef VORN_STATUS_PAGE_H
#define VORN_STATUS_PAGE_H

class Fl_Browser;
class Fl_Button;

extern Fl_Button *a_OStatusRefresh;
extern Fl_Browser *a_OStatusList;

#endif
