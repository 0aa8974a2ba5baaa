// Random names and the random source.
#include "npc.h"

#include <cctype>

int NpcRandom::rolldie(int min, int max) {
  if (max <= min) return min;
  uint32_t range = uint32_t(max - min);
  // Draws above the last whole multiple of range would favour low results.
  uint32_t limit = uint32_t(0x100000000ull / range * range - 1);
  uint32_t v;
  do v = uint32_t(gen()); while (v > limit);
  return min + int(v % range);
}

int NpcRandom::roll(NpcDice d) {
  int total = 0;
  for (int i = 0; i < d.count; i++) total += die(d.sides);
  return total;
}

// The vowel groups: the five vowels twelve times each, the pairs and "eau",
// then the apostrophe, which only stands between two other parts.
static const char *const vowels[80] = {
  "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u",
  "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u",
  "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u",
  "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u",
  "ae", "ai", "ao", "au", "aa", "ea", "eo", "eu", "ee", "ia", "io", "iu",
  "ii", "oa", "oe", "oi", "ou", "oo", "eau", "'"};

// Where a consonant group may stand: 2 = at the start of a name, 1 = at the
// end, 3 and 0 = in the middle only. Only the group's first letter is used.
struct consons {
  const char *conson;
  int flag;
};
static const consons consonants[91] = {
  {"b", 3}, {"c", 3}, {"d", 3}, {"f", 3}, {"g", 3}, {"h", 3}, {"j", 3},
  {"k", 3}, {"l", 3}, {"m", 3}, {"n", 3}, {"p", 3}, {"qu", 2}, {"r", 3},
  {"s", 3}, {"t", 3}, {"v", 3}, {"w", 3}, {"x", 3}, {"y", 3}, {"z", 3},
  {"sc", 3}, {"ch", 3}, {"gh", 3}, {"ph", 3}, {"sh", 3}, {"th", 3},
  {"wh", 2}, {"ck", 1}, {"nk", 1}, {"rk", 1}, {"sk", 3}, {"wk", 0},
  {"cl", 2}, {"fl", 2}, {"gl", 2}, {"kl", 2}, {"ll", 2}, {"pl", 2},
  {"sl", 2}, {"br", 2}, {"cr", 2}, {"dr", 2}, {"fr", 2}, {"gr", 2},
  {"kr", 2}, {"pr", 2}, {"sr", 2}, {"tr", 2}, {"ss", 1}, {"st", 3},
  {"str", 2},
  {"b", 3}, {"c", 3}, {"d", 3}, {"f", 3}, {"g", 3}, {"h", 3}, {"j", 3},
  {"k", 3}, {"l", 3}, {"m", 3}, {"n", 3}, {"p", 3}, {"r", 3}, {"s", 3},
  {"t", 3}, {"v", 3}, {"w", 3},
  {"b", 3}, {"c", 3}, {"d", 3}, {"f", 3}, {"g", 3}, {"h", 3}, {"j", 3},
  {"k", 3}, {"l", 3}, {"m", 3}, {"n", 3}, {"p", 3}, {"r", 3}, {"s", 3},
  {"t", 3}, {"v", 3}, {"w", 3},
  {"br", 2}, {"dr", 2}, {"fr", 2}, {"gr", 2}, {"kr", 2}};

std::string randomName(NpcRandom &rnd, int minsyl, int maxsyl) {
  int parts = rnd.rolldie(minsyl, maxsyl);
  bool vowel = rnd.rolldie(0, 2) == 1;
  std::string name;
  for (int p = 1; p <= parts; p++, vowel = !vowel) {
    bool first = p == 1, last = p == parts;
    if (vowel) {
      const char *v = vowels[rnd.rolldie(0, 80)];
      if (v[0] == '\'' && (first || last)) v = "e";
      name += v;
    } else {
      for (;;) {
        const consons &c = consonants[rnd.rolldie(0, 91)];
        bool fits = first ? c.flag == 2 : last ? c.flag == 1 : true;
        if (fits) {
          name += c.conson[0];
          break;
        }
      }
    }
  }
  if (!name.empty()) name[0] = char(toupper((unsigned char)name[0]));
  return name;
}
