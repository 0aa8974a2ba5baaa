// npc: makes a random non-player character of a class, race and level and
// writes it to standard output as plain text lines.
#include "npc.h"

#include <chrono>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Printed to standard output for --help or -h, after which main returns 0.
static const char *const kUsage =
    "Usage: npc [-o SECTIONS] [-l LEVEL] [-r RACE] [-c CLASS] [-a ALIGNMENT] [-s SEED]\n"
    "Makes a random non-player character and writes it to standard output.\n"
    "\n"
    "  -o SECTIONS  the parts to write, any of these letters (default: all);\n"
    "               they are always written in the order below:\n"
    "                 i  identity: name, race, class, alignment, racial traits\n"
    "                 b  background: age, height, weight, personality\n"
    "                 a  ability scores and their adjustments\n"
    "                 c  combat figures: hit points, armor class, initiative,\n"
    "                    speed, base attack, grapple, attacks, saves, class\n"
    "                    features\n"
    "                 k  skills with ranks and totals\n"
    "                 f  feats\n"
    "                 l  languages\n"
    "                 p  possessions: armor, weapons, magic items, gear, coins\n"
    "                 S  spells, for the classes that cast them\n"
    "  -l LEVEL     character level, 1 to 20 (default 1)\n"
    "  -r RACE      Human, Elf, HalfElf, Gnome, Halfling, Dwarf or Other\n"
    "               (Other has the figures of a half-orc); default: one of\n"
    "               the first six at random\n"
    "  -c CLASS     Barbarian, Cleric, Bard, Druid, Fighter, Monk, Paladin,\n"
    "               Ranger, Rogue, Sorcerer or Wizard; default: one that may\n"
    "               have the alignment, at random\n"
    "  -a ALIGNMENT LG, LN, LE, NG, N, NE, CG, CN or CE; default: one the\n"
    "               class allows, at random\n"
    "  -s SEED      a whole number 0 to 4294967295 for the random choices: the\n"
    "               same seed and options make the same character (default:\n"
    "               taken from the clock)\n"
    "  --help       show this text\n"
    "\n"
    "Race, class and alignment names may be written in any mix of capitals.\n"
    "Exit status: 0 when the character was written, 2 for a wrong option or\n"
    "value, or a class that cannot have the alignment.\n";

// The alignments as the -a option writes them, in the order of npcAlignments.
static const char *const kAlignmentCodes[9] = {"LG", "LN", "LE", "NG", "N", "NE", "CG", "CN", "CE"};

// Writes "npc: ", the message with its one %s argument and a hint, then exits with status 2.
// Callers rely on it never returning, so parsing stops at the first bad option.
[[noreturn]] static void usageError(const char *fmt, const char *arg) {
  fprintf(stderr, "npc: ");
  fprintf(stderr, fmt, arg);
  fprintf(stderr, "\nTry 'npc --help' for more information.\n");
  exit(2);
}

// Compares letters case-insensitively and is true only when both texts end together: "halfelf"
// matches "HalfElf", but "Hu" does not match "Human".
static bool sameName(const char *a, const char *b) {
  for (; *a && *b; a++, b++)
    if (tolower((unsigned char)*a) != tolower((unsigned char)*b)) return false;
  return !*a && !*b;
}

// A decimal whole number from lo to hi and nothing else.
static bool readNumber(const char *text, unsigned long long hi, unsigned long long *value) {
  // A leading digit is required because strtoull would otherwise accept leading spaces and a minus
  // sign, turning "-1" into a huge value.
  if (!*text || !isdigit((unsigned char)*text)) return false;
  // errno is cleared so that an ERANGE seen below comes from this call alone.
  errno = 0;
  char *end = nullptr;
  unsigned long long v = strtoull(text, &end, 10);
  // Trailing text such as "7x" is rejected. Only the upper bound is checked here; the level option
  // rejects 0 itself.
  if (errno || *end || v > hi) return false;
  *value = v;
  return true;
}

int main(int argc, char **argv) {
  std::string sections = NPC_SECTION_LETTERS;
  int level = 1, race = -1, cls = -1, align = -1;
  bool seeded = false;
  uint32_t seed = 0;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    if (!strcmp(arg, "--help") || !strcmp(arg, "-h")) {
      fputs(kUsage, stdout);
      return 0;
    }
    // !arg[1] is tested first because strchr also finds the terminating NUL, so a bare "-" would
    // otherwise pass. Long forms other than --help fail because '-' is not among the letters.
    if (arg[0] != '-' || !arg[1] || !strchr("olrcas", arg[1]))
      usageError(arg[0] == '-' ? "unknown option '%s'" : "unexpected argument '%s'", arg);
    char opt = arg[1];
    // The value follows the letter ("-l7") or is the next argument.
    const char *value = arg[2] ? arg + 2 : nullptr;
    // The next argument is taken even when it starts with '-'. For "-l -s", the level value
    // becomes "-s", which readNumber rejects.
    if (!value) {
      if (i + 1 >= argc) usageError("option '%s' needs a value", arg);
      value = argv[++i];
    }
    unsigned long long n = 0;
    switch (opt) {
      case 'o':
        if (!*value) usageError("option -o needs at least one of the letters %s",
                                NPC_SECTION_LETTERS);
        for (const char *p = value; *p; p++)
          if (!strchr(NPC_SECTION_LETTERS, *p)) {
            // The bad letter is made into a one-character string because usageError takes a %s
            // argument.
            char letter[2] = {*p, 0};
            usageError("unknown section letter '%s' in -o (the letters are "
                       NPC_SECTION_LETTERS ")", letter);
          }
        // The letters are stored as given, and duplicates are kept; the usage text promises the
        // fixed order.
        sections = value;
        break;
      case 'l':
        // Both "-l7" and "-l 7" give 7, while 0 and 21 are rejected.
        if (!readNumber(value, 20, &n) || n < 1)
          usageError("the level must be a whole number from 1 to 20, not '%s'", value);
        level = int(n);
        break;
      case 'r':
        // The scan starts from -1 each time, so a repeated -r overrides an earlier one. The same
        // holds for -c and -a.
        race = -1;
        for (int r = 0; r < numNpcRaces; r++)
          if (sameName(value, npcRaces[r].name)) race = r;
        if (race < 0)
          usageError("unknown race '%s' (one of Human, Elf, HalfElf, Gnome, Halfling, "
                     "Dwarf, Other)", value);
        break;
      case 'c':
        cls = -1;
        for (int c = 0; c < numNpcClasses; c++)
          if (sameName(value, npcClasses[c].name)) cls = c;
        if (cls < 0)
          usageError("unknown class '%s' (one of Barbarian, Cleric, Bard, Druid, Fighter, "
                     "Monk, Paladin, Ranger, Rogue, Sorcerer, Wizard)", value);
        break;
      case 'a':
        align = -1;
        for (int a = 0; a < 9; a++)
          if (sameName(value, kAlignmentCodes[a])) align = a;
        if (align < 0)
          usageError("unknown alignment '%s' (one of LG, LN, LE, NG, N, NE, CG, CN, CE)", value);
        break;
      case 's':
        if (!readNumber(value, 0xffffffffull, &n))
          usageError("the seed must be a whole number from 0 to 4294967295, not '%s'", value);
        seed = uint32_t(n);
        seeded = true;
        break;
    }
  }
  if (!seeded) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    // Folds the high and low 32 bits of the nanosecond count so that both parts vary the seed.
    seed = uint32_t(ticks ^ (ticks >> 32));
  }
  // Checked only when both class and alignment are given. The allowed codes are listed
  // comma-separated in the order of kAlignmentCodes, and the program exits with status 2.
  if (cls >= 0 && align >= 0 && !(npcClasses[cls].alignments & (1u << align))) {
    std::string allowed;
    for (int a = 0; a < 9; a++)
      if (npcClasses[cls].alignments & (1u << a)) allowed += std::string(allowed.empty() ? "" : ", ") + kAlignmentCodes[a];
    fprintf(stderr, "npc: a %s cannot be %s (%s only)\n", npcClasses[cls].name, npcAlignments[align],
            allowed.c_str());
    return 2;
  }
  NpcRandom rnd(seed);
  // rolldie's upper bound is exclusive, so this draws from 0 to numNpcRaces - 2 and never picks
  // the last entry.
  if (race < 0) race = rnd.rolldie(0, numNpcRaces - 1);  // "Other" only when asked for
  // With neither option given, any class is drawn and align stays -1, so makeCharacter picks an
  // alignment that class allows.
  if (cls < 0 && align < 0) {
    cls = rnd.rolldie(0, numNpcClasses);
  } else if (cls < 0) {
    // Only the classes that may have the alignment asked for.
    std::vector<int> fit;
    for (int c = 0; c < numNpcClasses; c++)
      if (npcClasses[c].alignments & (1u << align)) fit.push_back(c);
    if (fit.empty()) {
      fprintf(stderr, "npc: no class can be %s\n", npcAlignments[align]);
      return 2;
    }
    // Each class fit for the alignment is equally likely.
    cls = fit[rnd.rolldie(0, int(fit.size()))];
  }
  NpcCharacter ch = makeCharacter(cls, race, level, rnd, align);
  printCharacter(ch, sections, stdout);
  // fflush and ferror catch a write failure that the printing calls do not report, such as a
  // closed pipe. Status 1 keeps it apart from the usage errors.
  if (fflush(stdout) != 0 || ferror(stdout)) {
    fprintf(stderr, "npc: could not write the character: %s\n", strerror(errno));
    return 1;
  }
  return 0;
}
