// Pronounceable random names made of alternating vowel groups and
// consonants.
#ifndef VORNNAMES_H
#define VORNNAMES_H

#include "tools/namerules.h"

// The name last made; every call of RandomName overwrites it.
extern char genname[90];

// A new name of minsyl to maxsyl - 1 parts.
const char *RandomName(int minsyl, int maxsyl);
// "Generate Names": three lists of six names, short to long.
void generateRndNames();

#endif
