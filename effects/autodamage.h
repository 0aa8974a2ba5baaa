// Automatic damage: hit points taken (or given back) every round for a
// number of rounds, without the game master rolling.
#ifndef VORNAUTODAMAGE_H
#define VORNAUTODAMAGE_H

#include <string>

struct TimedKind;
struct TimedPage;

// The codes of doAutoDamageAction, the Auto Damage tab. Other codes do
// nothing.
enum AutoDamageAction {
  AD_IDLE = 0,  // the list alone is offered, rebuilt
  AD_EDIT = 1,  // a line was clicked: the edit begins
  AD_ACCEPT = 2,
  AD_CANCEL = 3,
  AD_REFRESH = 9  // the list rebuilt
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

// An entry of N rounds strikes N times: each strike takes one round, and
// the piece of the damage text is that of the strike. "Done this Round"
// means the entry does not strike (again) in this round: it struck on its
// initiator's initiative, or was made to begin with the next round.

// The strike of entry adID on its initiator's initiative: to all its
// receivers, then marked "Done this Round". Nothing unless it has rounds
// left and is not done this round.
void autoDamageStrikeOnInitiative(int adID);

// The ten automatic damages as timed effects. At the end of a round each
// entry with rounds left that is not done this round strikes every listed
// creature among its receivers (each with a roll of its own) and loses a
// round; then "Done this Round" is cleared. An entry with no round left is
// listed and freed, one that made its last strike on an initiative this
// round included.
extern const TimedKind timedAutoDamages;
// The Auto Damage tab.
extern const TimedPage autoDamagePage;

#endif
