// Widgets of the SRD Text page.
#ifndef VORN_SRD_PAGE_H
#define VORN_SRD_PAGE_H

class Fl_Help_View;

extern Fl_Help_View *a_SRDText;

#endif
