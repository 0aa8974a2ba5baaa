// Widgets of the Initiatives page.
#ifndef VORN_INITIATIVE_PAGE_H
#define VORN_INITIATIVE_PAGE_H

class Fl_Browser;

extern Fl_Browser *a_IActions;

#endif
