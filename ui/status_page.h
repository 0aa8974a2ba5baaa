// Widgets of the Status page.
#ifndef VORN_STATUS_PAGE_H
#define VORN_STATUS_PAGE_H

class Fl_Browser;

extern Fl_Browser *a_OStatusList;

#endif
