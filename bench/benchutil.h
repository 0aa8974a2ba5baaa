// Shared set-up of the benchmarks: the real window, a game directory holding
// the shipped data files, and full tables.
#ifndef VORNBENCHUTIL_H
#define VORNBENCHUTIL_H

// Builds the window once, moves into a temporary game directory holding
// the shipped data files and runs the real start-up.
void benchSetUp();
// Fills every creature slot 0-51 with a listed creature.
void benchFillCreatures();
// Puts all 20 active adjustments in force, each with five parts, on named
// targets, all players and all monsters.
void benchFillAdjustments();

#endif
