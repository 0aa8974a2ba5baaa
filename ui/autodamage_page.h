// Widgets of the Auto Damage page.
#ifndef VORN_AUTODAMAGE_PAGE_H
#define VORN_AUTODAMAGE_PAGE_H

class Fl_Check_Browser;

extern Fl_Check_Browser *a_OTADList;

#endif
