// The random generator, dice texts and critical notation, the dice roller.
#ifndef VORNDICE_H
#define VORNDICE_H

// States of the three component generators (not saved).
extern int seed1, seed2, seed3;

// Seeds the generator from the clock (universal time).
void init16();
// Seeds the generator from a given time (seconds since the epoch).
void init16At(long long t);
// The next uniform number in (0, 1).
double uniform16();
// One die of val faces: 1..val. Fewer than one face rolls a random number
// of faces (1..20) and warns in a blocking message box.
int getRND(int val);
// A die of no faces: a random number of faces (1..20), and the warning in a
// blocking message box.
int zeroFacesGuard();
// How the warning about a die of no faces is given: a blocking message box
// by default (the text is shown as it is); the fuzz target, which must not
// wait for anybody, replaces it.
extern void (*vornNoFacesWarning)(const char *message);
// minvalue..maxvalue-1; minvalue when the range is empty.
int rolldie(int minvalue, int maxvalue);

// Rolls a dice text (2d4+4, d6, 12, 1d8 + 2d6, 1d8+2d6) and returns the
// total. Terms joined by + or - roll the same with or without blanks.
int parseDice(const char *dice);
// Reads a critical notation (19-20/x2) into its threat range and multiplier;
// a multiplier left out ("19-20/x") or below 2 reads 2.
// dice is the attack roll, used only by the debug trace. Returns 0.
int parseCritical(const char *crit, int dice, int *from, int *to, int *mult);

// Rerolls the dice roller sheet.
void rollRNDDice();

#endif
