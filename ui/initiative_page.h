// Widgets of the Initiatives page.
#ifndef VORN_INITIATIVE_PAGE_H
#define VORN_INITIATIVE_PAGE_H

class Fl_Browser;
class Fl_Group;
class Fl_Input;

extern Fl_Browser *a_IActions;
extern Fl_Group *a_IPlayers, *a_IMonsters;

// One input per position: 0-9 the players, 10-41 the monsters; 42-51 are
// never given one. Created when first needed and kept.
const int INITIATIVE_INPUTS = 52;
extern Fl_Input *w_Initiatives[INITIATIVE_INPUTS];

// The input of a position (0-41), created at its place the first time;
// null for any other position.
Fl_Input *initiativeInput(int position);

void cb_a_IActions(Fl_Browser *, void *);

#endif
