// Pronounceable random names made of alternating vowel groups and
// consonants.
#ifndef VORNNAMES_H
#define VORNNAMES_H

// A consonant group and where it may stand: 2 at the start of a name, 1 at
// its end, 3 and 0 in the middle only.
struct consons {
  const char *conson;
  int flag;
};

extern const char *const vowels[80];
extern const consons consonants[91];
// The name last made; every call of RandomName overwrites it.
extern char genname[90];

// A new name of minsyl to maxsyl - 1 parts.
const char *RandomName(int minsyl, int maxsyl);
// "Generate Names": three lists of six names, short to long.
void generateRndNames();

#endif
