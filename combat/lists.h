// The creature lists: the edit lists, the action initiator sequence and the
// combat target lists.
#ifndef VORNLISTS_H
#define VORNLISTS_H

#include <string>

// The lists reloadNames rebuilds. Other codes do nothing.
enum ReloadList {
  RN_EDIT_LISTS = 0,   // the player and monster lists of the edit form
  RN_INITIATORS = 1,   // the action initiator sequence
  RN_EFFECT_LISTS = 9,  // the lists of triggers, adjustments and automatic damages
  RN_TRIGGERS = 10,     // each of those three alone
  RN_ADJUSTMENTS = 11,
  RN_AUTO_DAMAGES = 12
};
// A list of timed effects being edited is out of use and is left as it is.
void reloadNames(int type);

// Fills the four combat target lists (defender, spell targets, who did not
// save, other-action targets) and their map, row 2 of the list maps, for the
// initiator config.i_actionInitID: its opponents first, disabled creatures
// left out. The check lists come unchecked.
void buildCombatTargets();
// Whether the creatures the target lists would show (or their order) differ
// from those they show.
bool combatTargetsMoved();
// Rewrites every line of the four target lists from the records, keeping
// the rows, the ticks, the defender's mark and where each list is scrolled.
void refreshCombatTargets();

// Rewrites line `line` (from 1) of the defender list from the creature it
// stands for, with current values: white when marked, plain otherwise.
// Lines that stand for no creature are left alone.
void markTargetLine(int line, bool marked);

// The creature slot behind a line (from 1) of the combat target lists, or
// -1 when the line stands for none.
int targetAtLine(int line);
// The line of the combat target lists that shows slot s, or 0.
int targetLineOf(int slot);
// The text of slot s in the action initiator list: its name, shortened when
// the line would not fit the list, then its figures, always whole.
std::string initiatorText(int s, const char *figures);

// The creature slot behind a line (from 1) of the action initiator list, or
// -1 when the line stands for none.
int initiatorAtLine(int line);

#endif
