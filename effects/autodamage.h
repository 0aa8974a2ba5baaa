// Automatic damage: hit points taken (or given back) every round for a
// number of rounds, without the game master rolling.
#ifndef VORNAUTODAMAGE_H
#define VORNAUTODAMAGE_H

#include <string>
#include <vector>

// The codes of doAutoDamageAction, the Auto Damage tab. Other codes do
// nothing.
enum AutoDamageAction {
  AD_IDLE = 0,           // the list alone is offered, rebuilt
  AD_EDIT = 1,           // a line was clicked: the edit begins
  AD_ACCEPT = 2,
  AD_CANCEL = 3,
  AD_FLAGS_CLICKED = 4,  // a click in "Flags/Options:"
  AD_REFRESH = 9         // the list rebuilt
};
void doAutoDamageAction(int act);

// Frees entry `slot` (0-9): "-- empty slot N", no rounds, damage, initiator,
// receivers or flags.
void freeAutoDamage(int slot);

// Applies entry adID to receiver recvID, or to all its receivers (-1).
// Nothing happens unless the entry has rounds left and is not marked
// "Done this Round". Returns 0.
int calcAutoDamage(int adID, int recvID);

// The amount text of an entry for the ends of round counted so far: piece
// doneRounds of the damage text split at blanks (0 and 1 both the first; the
// first when there are fewer pieces); empty for an empty text. Never reads
// past the field, however the record was stored.
std::string autoDamagePiece(const char (&damage)[32], int doneRounds);

// The end-of-round step of the automatic damages: each entry with rounds
// left counts one round and, unless it was already applied on its
// initiator's initiative this round, is applied to every listed creature
// among its receivers (each with a roll of its own). The descriptions of
// the entries that run out are appended to `expired` and the entries freed.
// Returns the number expired.
int endOfRoundAutoDamage(std::vector<std::string> &expired);

#endif
