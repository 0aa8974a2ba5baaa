// Special actions, the resets and the status list.
#ifndef VORNSPECIALACTIONS_H
#define VORNSPECIALACTIONS_H

#include <cstddef>

struct VORNplayer;

// The actions of the Special Actions list, in list order (code = line - 1).
const int OTHER_ACTIONS = 12;
extern const char *const otherActionNames[OTHER_ACTIONS];
extern const char *const otherActionDescriptions[OTHER_ACTIONS];

// 0 reset players, 1 nothing, 2 remove all players (asked), 3 reset
// monsters, 4 nothing, 5 remove all monsters, 6 clear triggers, 7 clear
// adjustments, 8 reset all for a new combat, 9 monster hit points from their
// hit dice, 10 clear automatic damages, 11 new day, 20 the status list.
// Every code, known or not, ends by refreshing the edit lists.
void doOtherAction(int action);
// Shows what action d (0..11) does; other values leave the field alone.
void setOtherActionDescription(int d);

// The free state of each effect table's slot.
void freeTrigger(int slot);
void freeAdjustment(int slot);
void freeAutoDamage(int slot);

// The combat reset of one creature: back to full hit points, no non-lethal
// damage, temporary hit points, bleeding, stun or inactivity, no attacks
// done or remembered.
void combatReset(VORNplayer &p);
// One line of the status list for slot s (a party or monster format by the
// slot), with its colour prefix.
void statusLine(int s, char *out, size_t size);

#endif
