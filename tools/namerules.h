// The rules of pronounceable random names, shared by the Name Generator
// page and the npc program: parts alternate between a vowel group and a
// consonant; a consonant group is drawn by where it may stand, but only its
// first letter is written. Header only and free of the toolkit, so that npc
// builds it without the system's library.
#ifndef VORNNAMERULES_H
#define VORNNAMERULES_H

#include <cctype>
#include <string>

// A consonant group and where it may stand: 2 at the start of a name, 1 at
// its end, 3 and 0 in the middle only.
struct consons {
  const char *conson;
  int flag;
};

// The vowel groups: the five vowels twelve times each, the pairs and "eau",
// then the apostrophe, which only stands between two other parts.
// clang-format off
inline constexpr const char *vowels[80] = {
    "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u",
    "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u",
    "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u",
    "ae", "ai", "ao", "au", "aa", "ea", "eo", "eu", "ee", "ia", "io", "iu", "ii", "oa", "oe", "oi", "ou", "oo",
    "eau",
    "'",
};

inline constexpr consons consonants[91] = {
    {"b", 3}, {"c", 3}, {"d", 3}, {"f", 3}, {"g", 3}, {"h", 3}, {"j", 3}, {"k", 3}, {"l", 3}, {"m", 3},
    {"n", 3}, {"p", 3}, {"qu", 2}, {"r", 3}, {"s", 3}, {"t", 3}, {"v", 3}, {"w", 3}, {"x", 3}, {"y", 3},
    {"z", 3}, {"sc", 3}, {"ch", 3}, {"gh", 3}, {"ph", 3}, {"sh", 3}, {"th", 3}, {"wh", 2}, {"ck", 1}, {"nk", 1},
    {"rk", 1}, {"sk", 3}, {"wk", 0}, {"cl", 2}, {"fl", 2}, {"gl", 2}, {"kl", 2}, {"ll", 2}, {"pl", 2}, {"sl", 2},
    {"br", 2}, {"cr", 2}, {"dr", 2}, {"fr", 2}, {"gr", 2}, {"kr", 2}, {"pr", 2}, {"sr", 2}, {"tr", 2}, {"ss", 1},
    {"st", 3}, {"str", 2},
    {"b", 3}, {"c", 3}, {"d", 3}, {"f", 3}, {"g", 3}, {"h", 3}, {"j", 3}, {"k", 3}, {"l", 3}, {"m", 3},
    {"n", 3}, {"p", 3}, {"r", 3}, {"s", 3}, {"t", 3}, {"v", 3}, {"w", 3},
    {"b", 3}, {"c", 3}, {"d", 3}, {"f", 3}, {"g", 3}, {"h", 3}, {"j", 3}, {"k", 3}, {"l", 3}, {"m", 3},
    {"n", 3}, {"p", 3}, {"r", 3}, {"s", 3}, {"t", 3}, {"v", 3}, {"w", 3},
    {"br", 2}, {"dr", 2}, {"fr", 2}, {"gr", 2}, {"kr", 2},
};
// clang-format on

// A name of minsyl to maxsyl - 1 parts, capitalised. rolldie(min, max)
// gives a whole number from min to max - 1; each random source (the
// program's generator, npc's seeded one) passes its own.
template <class Roll> std::string makeRandomName(Roll &&rolldie, int minsyl, int maxsyl) {
  int parts = rolldie(minsyl, maxsyl);
  bool vowel = rolldie(0, 2) == 1;
  std::string name;
  for (int p = 1; p <= parts; p++, vowel = !vowel) {
    bool first = p == 1, last = p == parts;
    if (vowel) {
      const char *v = vowels[rolldie(0, 80)];
      if (v[0] == '\'' && (first || last)) v = "e";  // never at either end
      name += v;
    } else {
      for (;;) {
        const consons &c = consonants[rolldie(0, 91)];
        bool fits = first ? c.flag == 2 : last ? c.flag == 1 : true;
        if (fits) {
          name += c.conson[0];
          break;
        }
      }
    }
  }
  if (!name.empty()) name[0] = static_cast<char>(toupper(static_cast<unsigned char>(name[0])));
  return name;
}

#endif
