// Special actions, the resets and the status list.
#ifndef VORNSPECIALACTIONS_H
#define VORNSPECIALACTIONS_H

#include <cstddef>

struct VORNplayer;

// The actions of the Special Actions list, in list order (code = line - 1).
const int OTHER_ACTIONS = 12;
extern const char *const otherActionNames[OTHER_ACTIONS];
extern const char *const otherActionDescriptions[OTHER_ACTIONS];

// The codes of doOtherAction: 0-11 are the lines of the Special Actions list
// (code = line - 1); "Clean Players" and "Clean Monsters" do nothing.
enum OtherAction {
  OA_RESET_PLAYERS = 0,
  OA_CLEAN_PLAYERS = 1,
  OA_REMOVE_ALL_PLAYERS = 2,  // asked first
  OA_RESET_MONSTERS = 3,
  OA_CLEAN_MONSTERS = 4,
  OA_REMOVE_ALL_MONSTERS = 5,
  OA_CLEAR_TRIGGERS = 6,
  OA_CLEAR_ADJUSTMENTS = 7,
  OA_RESET_FOR_NEW_COMBAT = 8,
  OA_MONSTER_HP_FROM_HIT_DICE = 9,
  OA_CLEAR_AUTO_DAMAGES = 10,
  OA_NEW_DAY = 11,
  OA_REFRESH_STATUS = 20  // the status list
};
// Every code, known or not, ends by refreshing the edit lists.
void doOtherAction(int action);
// Shows what action d (0..11) does; other values leave the field alone.
void setOtherActionDescription(int d);

// The combat reset of one creature: back to full hit points, no non-lethal
// damage, temporary hit points, bleeding, stun or inactivity, no attacks
// done or remembered.
void combatReset(VORNplayer &p);
// One line of the status list for slot s (a party or monster format by the
// slot), with its colour prefix.
void statusLine(int s, char *out, size_t size);

#endif
