// Experience awards by challenge rating, and the encounter-level calculator.
#ifndef VORNXP_H
#define VORNXP_H

#include <string>
#include <vector>

// Experience per monster by party level (row 0-20) and challenge rating
// (column 0-20); row 0 and column 0 are all 0.
extern const int xp_cr[21][21];

// The table has no award: the monster is so far above the party (CR 8 or
// more above its level) that the game master judges the award.
const int XP_NOT_IN_TABLE = -1;

// The award of one monster against the party level: the table's entry for
// the whole number of its challenge rating. A rating below 1 earns that
// fraction of the CR 1 award for the same level (1/2 half, 1/3 a third),
// rounded down. XP_NOT_IN_TABLE where the table has no entry because the
// rating lies above the level; a monster too weak for the table earns 0. A
// level outside 0..20 or a rating of 21 or more reads the nearest edge of
// the table; level 0 earns nothing.
int xpAward(int partyLevel, float challengeRating);

// The encounter level of a group of monsters by their challenge ratings:
// each monster weighs twice as much as one two ratings below it (one below
// CR 1 weighs its fraction of a CR 1 monster), and the level is the rating of
// a single monster of the whole weight, to the nearest level. So one monster
// makes its own rating; two like monsters two levels more, three three, four
// four, five five, eight six; CR x with CR x-2 makes x+1. 0 for no monster.
int encounterLevel(const std::vector<float> &ratings);

// The lines of the encounter-level calculator for level el (1-20; a level
// outside reads the nearest): one monster of that rating, groups of two to
// five like monsters, then after an empty line a pair of unlike monsters;
// each line makes exactly that level by encounterLevel().
void encounterLevelLines(int el, std::vector<std::string> &lines);

// "Calculate XP": the awards monster by monster, the total and the share.
void doCalcXP();
// "+ XP": adds "XP" to the experience of every player.
void doAddPlayerXP();
// "Enc. Level" changed: the combinations of monsters for that level.
void calcELLevel();

#endif
