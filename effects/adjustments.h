// Adjustments: the Adjustments tab, the predefined adjustments and the
// standard modifier table, and the countdown of the active adjustments.
#ifndef VORNADJUSTMENTS_H
#define VORNADJUSTMENTS_H

class Fl_Check_Browser;
struct TimedKind;
struct TimedPage;

// The five parts of the adjustment being edited (value, type item, effect
// item), and the part shown in the part widgets (-1 when none is).
extern int adjustValues[5][3];
extern int prev_part_selected;

// The creature ids behind the lines of "Whom it effects": -1 "All Players",
// -2 "All Monsters", one slot per creature line, then -255. With every slot
// listed the list has 54 lines and the map 55 entries, one more than a row
// of the list maps holds, so the map is kept here (row 5 of the list maps
// gets a copy of what fits).
const int ADJUST_TARGET_LINES = 54;
extern int adjustTargetMap[ADJUST_TARGET_LINES + 1];

// The codes of doAdjustmentAction. Other codes do nothing.
enum AdjustmentAction {
  AA_EDIT_PREDEFINED = -1,  // a line of "Predefined Adjustments" was clicked
  AA_EDIT_ACTIVE = 0,       // a line of the active adjustments was clicked
  AA_ACCEPT = 1,
  AA_CANCEL = 2,
  AA_SELECT_PART = 3,       // a line of "Part Selector" was clicked
  AA_SAVE_AS_SYSTEM = 7,
  AA_FOLLOW_CLICKED = 8,    // a click in the follow list
  AA_REFRESH = 9            // both lists rebuilt
};
void doAdjustmentAction(int action);

// The number (from 1) of the last checked line of b, 0 when none is.
int whichChecked(Fl_Check_Browser *b);
// Leaves exactly line `line` checked (none when it is not a line of b).
void checkOnly(Fl_Check_Browser *b, int line);

// Writes the standard modifier table into predefined slots 0..8.
void loadStdModifiers();
// Prints the 20 predefined slots to standard output as the assignment lines
// of a header like the standard modifier table.
void dumpAdjustments();

// Frees active slot `slot` (0-19): "-- empty slot N", no rounds, nobody
// targeted or followed, every part empty.
void freeAdjustment(int slot);
// A slot whose name begins with "-- empty slot" is free.
bool isFreeAdjustment(int slot);
// The first free active slot, or -1 when all 20 are taken.
int firstFreeAdjustment();

// Packs the checked target ids (in the order visited) into at most 51
// entries of an i_whom list closed by -255, with the same effect: when more
// than 51 are checked, creatures already covered by a checked "All Players"
// or "All Monsters" line are left out, and a complete set of players or
// monsters is stored as its "All" marker. Returns the number stored.
int packAdjustmentTargets(const int *ids, int count, int whom[52]);

// The 20 active adjustments as timed effects. At the end of a round every
// one in force loses a round; one that reaches 0 is listed and freed.
extern const TimedKind timedAdjustments;
// The Adjustments tab: the active list is the first of its two lists.
extern const TimedPage adjustPage;

#endif
