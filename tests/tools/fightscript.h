// The scripted fight of the crash tests, shared by the driver program and
// the tests that check what a restart brings back.
#ifndef VORNFIGHTSCRIPT_H
#define VORNFIGHTSCRIPT_H

#include <string>

// The party and the encounter the fight starts from (in the tables).
void fightSetUp();
// Change number k (from 1): what a game master's click would change.
void fightStep(int k);
// Whether step k ends a round (and so saves, with a save every round).
bool fightStepSaves(int k);
// Fingerprints, in hexadecimal: the tables without what only selects
// (the journal's view state), then system.dat, the party file and the
// monster file as they are on disk.
std::string fightFingerprints();
std::string tablesFingerprint();
std::string fileFingerprint(const std::string &path);

#endif
