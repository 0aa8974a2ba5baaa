// Widgets of the standard-weapon search window.
#ifndef VORN_WEAPON_WINDOW_H
#define VORN_WEAPON_WINDOW_H

class Fl_Browser;
class Fl_Button;

extern Fl_Browser *a_WSearchList;
extern Fl_Browser *a_WSearchDetails;
extern Fl_Button *a_WSAccept;
extern Fl_Button *a_WSCancel;

#endif
