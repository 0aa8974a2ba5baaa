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

// The width of a total field: "-10" and "+99" fit whole.
const int TOTAL_W = 34;
// The monsters' totals stand in columns this far apart; a name beside its
// total has the room up to the next column.
const int INITIATIVE_COLUMN_W = 150;
const int INITIATIVE_LABEL_W = INITIATIVE_COLUMN_W - TOTAL_W - 12;

// Before the order is built: a total outside -20..80 is questioned; true
// when none is or the game master keeps them all.
bool initiativesChecked();

#endif
