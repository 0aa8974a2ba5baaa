// Record maintenance: the special actions of the edit form (delete,
// duplicate, add to the library, close the gaps), the duplication used by
// the quick-monster library, and the Dis/Enable tab.
#ifndef VORNMAINTENANCE_H
#define VORNMAINTENANCE_H

// The items of the edit form's "Special Actions:" choice, in order.
enum {
  SPECIAL_DELETE = 0, SPECIAL_DUPLICATE1 = 1, SPECIAL_DUPLICATE2 = 2, SPECIAL_DUPLICATE4 = 3,
  SPECIAL_ADD_STANDARD = 4, SPECIAL_RESEQUENCE = 5,
  SPECIAL_RESEQUENCE_ALL = -1  // the "Resequence IDs" button of the Dis/Enable tab
};

// Runs a special action on the creature being edited (config.i_editID,
// 0-52); with no such creature, or an unknown action, nothing happens.
void doEditSpecialActions(int action);

// Puts cnt copies of slot plyr (0-53) into the free monster slots of 10-41,
// upwards: each named with its new slot's identifier, enabled, with fresh
// rolls and full hit points. Fewer copies are made when the slots run out.
// A record that is not listed is not copied: its copies could be neither
// seen nor deleted.
void duplicatePlayer(int plyr, int cnt);

// Moves every listed slot of from..to into the lowest free slot below it,
// renaming it for its new slot; the vacated slot is zeroed and disabled.
// Slots that are neither listed nor free stay where they are.
void closeSlotGaps(int from, int to);

// The Dis/Enable tab: the list of listed creatures 0-51 and its map (row 9
// of the list maps), rebuilt by "Refresh List", "Delete Selected" and the
// resequence.
void reloadDisableList();
// Checks the lines of the players (0), of the monsters (1), or clears every
// check (2).
void checkDisableLines(int which);
// Sets (true) or clears (false) the disabled flag of every checked line.
void setCheckedDisabled(bool disabled);
// Asks first; on yes zeroes every checked creature and rebuilds the lists.
void deleteCheckedCreatures();

#endif
