// Shared set-up of the benchmarks: the real window, a game directory holding
// the shipped data files, and full tables.
#ifndef VORNBENCHUTIL_H
#define VORNBENCHUTIL_H

// Builds the window once, moves into a temporary game directory holding
// the shipped data files and runs the real start-up; the directory is
// removed when the run ends.
void benchSetUp();
// Fills every creature slot 0-51 with a listed creature.
void benchFillCreatures();
// Puts all 20 active adjustments in force, each with five parts, each
// naming 51 creatures.
void benchFillAdjustments();

#endif
