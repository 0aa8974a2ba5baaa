// Random names for non-player characters. Parts alternate between a vowel
// group and a consonant; a consonant group is drawn by where it may stand,
// but only its first letter is written.
#include "tools/names.h"

#include <FL/Fl_Browser.H>
#include <cctype>
#include <cstring>

#include "dice/vorndice.h"
#include "ui/names_page.h"

// clang-format off
const char *const vowels[80] = {
    "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u",
    "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u",
    "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u", "a", "e", "i", "o", "u",
    "ae", "ai", "ao", "au", "aa", "ea", "eo", "eu", "ee", "ia", "io", "iu", "ii", "oa", "oe", "oi", "ou", "oo",
    "eau",
    "'",
};

const consons consonants[91] = {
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

char genname[90];

// Appends text to the name as far as the buffer reaches.
static void append(const char *text) {
  size_t used = strlen(genname);
  size_t n = strlen(text);
  if (used + n >= sizeof genname) n = sizeof genname - 1 - used;
  memcpy(genname + used, text, n);
  genname[used + n] = '\0';
}

const char *RandomName(int minsyl, int maxsyl) {
  int parts = rolldie(minsyl, maxsyl);
  bool vowel = rolldie(0, 2) == 1;
  genname[0] = '\0';
  for (int p = 1; p <= parts; p++) {
    bool first = p == 1, last = p == parts;
    if (vowel) {
      const char *v = vowels[rolldie(0, 80)];
      if (v[0] == '\'' && (first || last)) v = "e";  // never at either end
      append(v);
    } else {
      const consons *c;
      for (;;) {
        c = &consonants[rolldie(0, 91)];
        if (first) {
          if (c->flag == 2) break;
        } else if (last) {
          if (c->flag == 1) break;
        } else {
          break;
        }
      }
      char letter[2] = {c->conson[0], '\0'};
      append(letter);
    }
    vowel = !vowel;
  }
  genname[0] = static_cast<char>(toupper(static_cast<unsigned char>(genname[0])));
  return genname;
}

void generateRndNames() {
  Fl_Browser *lists[3] = {aGN_NameList1, aGN_NameList2, aGN_NameList3};
  // Three parts, three or four, three to six.
  const int maxParts[3] = {4, 5, 7};
  for (Fl_Browser *b : lists) {
    b->clear();
    b->add("");
  }
  for (int i = 0; i < 6; i++)
    for (int l = 0; l < 3; l++) lists[l]->add(RandomName(3, maxParts[l]));
  for (Fl_Browser *b : lists) b->add("");
}
