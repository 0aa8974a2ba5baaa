// Shared set-up of the benchmarks: the real window, a game directory holding
// the shipped data files, and full tables.
#ifndef VORNBENCHUTIL_H
#define VORNBENCHUTIL_H

#include <string>

class Fl_Double_Window;

// Builds the window once, moves into a temporary game directory holding
// the shipped data files and runs the real start-up; the directory is
// removed when the run ends. Returns the main window (not shown).
Fl_Double_Window *benchSetUp();
// The temporary game directory.
const std::string &benchGameDir();
// Fills every creature slot 0-51 with a listed creature of `hitPoints`,
// three quarters of them left, two attacks with a longsword.
void benchFillCreatures(int hitPoints = 40);
// Puts all 20 active adjustments in force for `rounds`, each with five
// parts, each naming 51 creatures.
void benchFillAdjustments(int rounds = 5);
// Ten triggers and ten automatic damages lasting `rounds`, each damage
// ("1d6 1d4 2" and the like) rolled for each of `receivers` creatures
// spread over all 52; `fromCreatures` gives damage i the initiator i (its
// round comes with that creature's action), else it comes at the end of
// the round.
void benchFillEffects(int rounds, const char *damage, int receivers, bool fromCreatures);

#endif
