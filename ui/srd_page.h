// Widgets of the SRD Text page.
#ifndef VORN_SRD_PAGE_H
#define VORN_SRD_PAGE_H

class Fl_Help_View;
class Fl_Button;

extern Fl_Help_View *a_SRDText;
extern Fl_Button *a_SRDIndex;
extern Fl_Button *a_SRDPreviousPage;

#endif
