// Experience awards by challenge rating, and the encounter-level calculator.
#ifndef VORNXP_H
#define VORNXP_H

#include <string>
#include <vector>

// Experience per monster by party level (row 0-20) and challenge rating
// (column 0-20); row 0 and column 0 are all 0.
extern const int xp_cr[21][21];

// The award of one monster: its challenge rating with the fraction dropped
// (below 1 gives 0) against the party level. A level outside 0..20 or a
// rating of 21 or more reads the nearest edge of the table.
int xpAward(int partyLevel, float challengeRating);

// The lines of the encounter-level calculator for level el (0-20).
void encounterLevelLines(int el, std::vector<std::string> &lines);

// "Calculate XP": the awards monster by monster, the total and the share.
void doCalcXP();
// "+ XP": adds "XP" to the experience of every player.
void doAddPlayerXP();
// "Enc. Level" changed: the combinations of monsters for that level.
void calcELLevel();

#endif
