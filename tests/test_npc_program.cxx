// The external NPC generator program, run as the NPC tab runs it: checks
// the characters it makes, its options and its errors.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string npcPath() { return std::string(VORN_BINARY_DIR) + "/npc/npc"; }

// A scratch directory for the output files, made once.
const std::string &scratchDir() {
  static std::string dir = [] {
    char tmpl[] = "/tmp/vorn-npc-XXXXXX";
    const char *d = mkdtemp(tmpl);
    return std::string(d ? d : "/tmp");
  }();
  return dir;
}

std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Removes the scratch directory when the tests are done.
struct ScratchCleanup : ::testing::Environment {
  void TearDown() override {
    for (const char *f : {"/out.txt", "/err.txt", "/npc.txt"}) remove((scratchDir() + f).c_str());
    rmdir(scratchDir().c_str());
  }
};
::testing::Environment *const cleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

struct NpcRun {
  int status = -1;
  std::string out, err;
  std::vector<std::string> lines;  // standard output, one entry a line
};

// Runs npc with args (shell words) from the scratch directory.
NpcRun runNpc(const std::string &args) {
  const std::string &dir = scratchDir();
  std::string cmd = "cd '" + dir + "' && '" + npcPath() + "' " + args +
                    " > out.txt 2> err.txt";
  int rc = system(cmd.c_str());
  NpcRun r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = readFile(dir + "/out.txt");
  r.err = readFile(dir + "/err.txt");
  std::istringstream in(r.out);
  for (std::string l; std::getline(in, l);) r.lines.push_back(l);
  return r;
}

bool startsWith(const std::string &s, const std::string &prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

const std::string *findLine(const NpcRun &r, const std::string &prefix) {
  for (const std::string &l : r.lines)
    if (startsWith(l, prefix)) return &l;
  return nullptr;
}

// The number after prefix on the line beginning with it, or -999.
int numberAfter(const NpcRun &r, const std::string &prefix, const std::string &key) {
  const std::string *l = findLine(r, prefix);
  if (!l) return -999;
  size_t at = l->find(key);
  return at == std::string::npos ? -999 : atoi(l->c_str() + at + key.size());
}

// How the NPC tab breaks a line that begins with "Skills", "Wizard",
// "Sorcerer" or "Bard": pieces at ";", and a piece holding "--" once more,
// dropping the character five places before the "--".
std::vector<std::string> tabSplit(const std::string &line) {
  std::vector<std::string> pieces, shown;
  size_t start = 0;
  for (size_t semi; (semi = line.find(';', start)) != std::string::npos; start = semi + 1)
    pieces.push_back(line.substr(start, semi - start));
  pieces.push_back(line.substr(start));
  shown.push_back(pieces[0]);
  for (size_t i = 1; i < pieces.size(); i++) {
    size_t dash = pieces[i].find("--");
    if (dash == std::string::npos || dash < 5) {
      shown.push_back(pieces[i]);
    } else {
      shown.push_back(pieces[i].substr(0, dash - 5));
      shown.push_back(pieces[i].substr(dash - 4));
    }
  }
  return shown;
}

enum Bab { FULL, MEDIUM, POOR };
enum Casting { NONE, ARCANE, DIVINE };

struct ClassCase {
  const char *name;
  int hitDie;
  Bab bab;
  Casting casting;
  int maxSpellLevel[3];  // at levels 1, 7 and 20; -1 = none
  bool spellsCertain;    // casts from its first ability, so always has spells
};

const ClassCase kClasses[] = {
  {"Barbarian", 12, FULL, NONE, {-1, -1, -1}, false},
  {"Cleric", 8, MEDIUM, DIVINE, {1, 4, 9}, true},
  {"Bard", 6, MEDIUM, ARCANE, {0, 3, 6}, true},
  {"Druid", 8, MEDIUM, DIVINE, {1, 4, 9}, true},
  {"Fighter", 10, FULL, NONE, {-1, -1, -1}, false},
  {"Monk", 8, MEDIUM, NONE, {-1, -1, -1}, false},
  {"Paladin", 10, FULL, DIVINE, {-1, 1, 4}, false},
  {"Ranger", 8, FULL, DIVINE, {-1, 1, 4}, false},
  {"Rogue", 6, MEDIUM, NONE, {-1, -1, -1}, false},
  {"Sorcerer", 4, POOR, ARCANE, {1, 3, 9}, true},
  {"Wizard", 4, POOR, ARCANE, {1, 4, 9}, true},
};
// The feats the class tables grant (the ranger's bonus feats at 1st and 3rd
// level, the wizard's at 1st).
struct GrantedFeat {
  const char *cls, *feat;
  int level;
};
const GrantedFeat kGrantedFeats[] = {{"Ranger", "Track", 1}, {"Ranger", "Endurance", 3}, {"Wizard", "Scribe Scroll", 1}};
const char *const kRaces[] = {"Human", "Elf", "HalfElf", "Gnome", "Halfling", "Dwarf", "Other"};
const int kLevels[] = {1, 7, 20};
// The highest score possible: 18 rolled, +2 racial, a point every fourth
// level and, from 8th level on, a worn item (+6 at 17th).
const int kMaxScore[] = {20, 21, 31};

// The spell levels a character's spell lines name.
std::vector<int> spellLevels(const NpcRun &r, const ClassCase &c, std::string *problem) {
  std::vector<int> levels;
  std::string head = std::string(c.name) + " spells";
  for (const std::string &l : r.lines) {
    if (!startsWith(l, head)) continue;
    if (c.casting == ARCANE) {
      std::vector<std::string> shown = tabSplit(l);
      if (shown.size() < 3 || shown.size() % 2 != 1) *problem = "odd split: " + l;
      for (size_t i = 1; i + 1 < shown.size(); i += 2) {
        int level = -1, perDay = 0;
        char tail[8] = "";
        if (sscanf(shown[i].c_str(), " Level %d (%d/day%7s", &level, &perDay, tail) != 3 ||
            strcmp(tail, "):") || perDay < 1)
          *problem = "heading reads badly: '" + shown[i] + "'";
        if (!startsWith(shown[i + 1], "    -- ") || shown[i + 1].size() < 10)
          *problem = "spell list reads badly: '" + shown[i + 1] + "'";
        levels.push_back(level);
      }
    } else if (startsWith(l, head + ", level ")) {
      levels.push_back(atoi(l.c_str() + head.size() + 8));
    }
  }
  return levels;
}

TEST(NpcProgram, ProgramIsBuilt) {
  ASSERT_EQ(access(npcPath().c_str(), X_OK), 0) << npcPath() << " is missing";
}

// Every class and race at levels 1, 7 and 20: hit points and base attack in
// the class's range, sensible scores, spells only for casters and only of
// levels they can cast, and every line long enough to be shown.
TEST(NpcProgram, EveryClassAndRaceMakesASensibleCharacter) {
  unsigned seed = 11;
  for (const ClassCase &c : kClasses)
    for (const char *race : kRaces)
      for (int li = 0; li < 3; li++) {
        int level = kLevels[li];
        char args[128];
        snprintf(args, sizeof args, "-o acibklfpS -l %d -r %s -c %s -s %u", level, race,
                 c.name, seed++);
        NpcRun r = runNpc(args);
        SCOPED_TRACE(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        for (const std::string &l : r.lines) EXPECT_GT(l.size(), 10u) << "'" << l << "'";

        ASSERT_NE(findLine(r, "Abilities: "), nullptr) << r.out;
        const std::string &abil = *findLine(r, "Abilities: ");
        static const char *const names[] = {"Str ", "Dex ", "Con ", "Int ", "Wis ", "Cha "};
        int con = 0;
        for (const char *n : names) {
          size_t at = abil.find(n);
          ASSERT_NE(at, std::string::npos) << abil;
          int score = 0, mod = 0;
          ASSERT_EQ(sscanf(abil.c_str() + at + 4, "%d (%d)", &score, &mod), 2) << abil;
          EXPECT_EQ(mod, score / 2 - 5) << abil;
          EXPECT_GE(score, 3) << abil;
          EXPECT_LE(score, kMaxScore[li]) << abil;
          if (!strcmp(n, "Con ")) con = mod;
        }
        // Full hit die at 1st level, a die a level after, at least 1 each.
        int first = std::max(1, c.hitDie + con), low = std::max(1, 1 + con);
        int hp = numberAfter(r, "Hit points: ", ": ");
        EXPECT_GE(hp, first + (level - 1) * low) << r.out;
        EXPECT_LE(hp, first * level) << r.out;
        int bab = c.bab == FULL ? level : c.bab == MEDIUM ? level * 3 / 4 : level / 2;
        EXPECT_EQ(numberAfter(r, "Base attack: ", ": "), bab) << r.out;

        // A made-up name: capitalised, no apostrophe at either end.
        char name[64] = "", sex[16] = "";
        ASSERT_EQ(sscanf(r.lines[0].c_str(), "Name: %63s (%15[a-z])", name, sex), 2) << r.out;
        EXPECT_TRUE(isupper((unsigned char)name[0])) << name;
        EXPECT_NE(name[strlen(name) - 1], '\'') << name;
        EXPECT_TRUE(!strcmp(sex, "male") || !strcmp(sex, "female")) << sex;

        for (const char *prefix : {"Name: ", "Race: ", "Class: ", "Armor Class: ", "Saves: ",
                                   "Skills", "Feats: ", "Languages: ", "Equipment: "})
          EXPECT_NE(findLine(r, prefix), nullptr) << prefix;
        EXPECT_EQ(*findLine(r, "Class: "),
                  std::string("Class: ") + c.name + ", level " + std::to_string(level));
        // The feats the class table names, from their level on.
        for (const GrantedFeat &g : kGrantedFeats) {
          if (!strcmp(g.cls, c.name) && level >= g.level) {
            EXPECT_NE(findLine(r, "Feats: ")->find(g.feat), std::string::npos) << g.feat;
          }
        }

        std::string problem;
        std::vector<int> levels = spellLevels(r, c, &problem);
        EXPECT_EQ(problem, "");
        int most = c.maxSpellLevel[li];
        for (int l : levels) {
          EXPECT_GE(l, 0);
          EXPECT_LE(l, most) << r.out;
        }
        if (most < 0) {
          EXPECT_TRUE(levels.empty()) << r.out;
          for (const std::string &l : r.lines) {
            EXPECT_EQ(l.find("/day):"), std::string::npos) << l;
            EXPECT_FALSE(startsWith(l, std::string(c.name) + " spells")) << l;
          }
        } else if (c.spellsCertain) {
          EXPECT_FALSE(levels.empty()) << r.out;
        }
      }
}

TEST(NpcProgram, SeedMakesTheSameCharacter) {
  NpcRun a = runNpc("-o acibklfpS -l 9 -r Gnome -c Bard -s 1234");
  NpcRun b = runNpc("-o acibklfpS -l 9 -r Gnome -c Bard -s 1234");
  NpcRun c = runNpc("-o acibklfpS -l 9 -r Gnome -c Bard -s 1235");
  ASSERT_EQ(a.status, 0);
  EXPECT_FALSE(a.out.empty());
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, c.out);
  // Case does not matter in names; the seed fixes the random race and class.
  NpcRun d = runNpc("-o i -l 3 -r hALFeLF -c wizard -s 5");
  ASSERT_EQ(d.status, 0) << d.err;
  EXPECT_NE(d.out.find("Race: HalfElf"), std::string::npos) << d.out;
  EXPECT_NE(d.out.find("Class: Wizard, level 3"), std::string::npos) << d.out;
  EXPECT_EQ(runNpc("-s 77").out, runNpc("-s 77").out);
}

TEST(NpcProgram, WrongOptionsFailWithAMessage) {
  struct Case {
    const char *args, *message;
  } cases[] = {
    {"-x", "unknown option '-x'"},
    {"-l 7 -r Dwarf -c Cleric extra", "unexpected argument 'extra'"},
    {"-r Orc -c Fighter", "unknown race 'Orc'"},
    {"-r Elf -c Knight", "unknown class 'Knight'"},
    {"-l 0", "the level must be a whole number from 1 to 20, not '0'"},
    {"-l 21", "the level must be a whole number from 1 to 20, not '21'"},
    {"-l 7x", "the level must be a whole number from 1 to 20, not '7x'"},
    {"-l", "option '-l' needs a value"},
    {"-o acz", "unknown section letter 'z'"},
    {"-s -4", "the seed must be a whole number"},
    {"-a XX", "unknown alignment 'XX'"},
    {"-a", "option '-a' needs a value"},
    {"-c Paladin -a CG", "a Paladin cannot be chaotic good (LG only)"},
    {"-c Monk -a n", "a Monk cannot be neutral"},
    {"-c Barbarian -a LN", "a Barbarian cannot be lawful neutral"},
  };
  for (const Case &c : cases) {
    NpcRun r = runNpc(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(r.err.find(std::string("npc: ") + c.message), std::string::npos)
        << c.args << ": " << r.err;
  }
  NpcRun help = runNpc("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(startsWith(help.out, "Usage: npc")) << help.out;
  for (const char *letter : {" i  ", " b  ", " a  ", " c  ", " k  ", " f  ", " l  ", " p  ",
                             " S  "})
    EXPECT_NE(help.out.find(letter), std::string::npos) << letter;
}

TEST(NpcProgram, AChosenAlignmentIsUsed) {
  const char *codes[9] = {"LG", "LN", "LE", "NG", "N", "NE", "CG", "CN", "CE"};
  const char *names[9] = {"lawful good", "lawful neutral", "lawful evil", "neutral good", "neutral",
                          "neutral evil", "chaotic good", "chaotic neutral", "chaotic evil"};
  for (int a = 0; a < 9; a++) {
    // With the class left open, one that may have the alignment is drawn.
    std::vector<std::string> classes;
    for (unsigned seed = 1; seed <= 12; seed++) {
      NpcRun r = runNpc(std::string("-o i -a ") + codes[a] + " -s " + std::to_string(seed));
      ASSERT_EQ(r.status, 0) << codes[a] << ": " << r.err;
      const std::string *align = findLine(r, "Alignment: ");
      ASSERT_NE(align, nullptr) << r.out;
      EXPECT_EQ(*align, std::string("Alignment: ") + names[a]);
      const std::string *cls = findLine(r, "Class: ");
      ASSERT_NE(cls, nullptr) << r.out;
      classes.push_back(cls->substr(7, cls->find(',') - 7));
    }
    for (const std::string &c : classes) {
      if (a != 0) {
        EXPECT_NE(c, "Paladin") << codes[a];
      }
      if (codes[a][0] != 'L') {
        EXPECT_NE(c, "Monk") << codes[a];
      } else {
        EXPECT_NE(c, "Barbarian") << codes[a];
      }
    }
    std::sort(classes.begin(), classes.end());
    EXPECT_GT(std::unique(classes.begin(), classes.end()) - classes.begin(), 1) << codes[a];
  }
  // With a class it allows, and in any mix of capitals.
  NpcRun paladin = runNpc("-o i -c paladin -a lg -s 4");
  ASSERT_EQ(paladin.status, 0) << paladin.err;
  EXPECT_NE(paladin.out.find("Alignment: lawful good"), std::string::npos) << paladin.out;
  NpcRun rogue = runNpc("-o i -c Rogue -a CE -l 5 -s 9");
  ASSERT_EQ(rogue.status, 0) << rogue.err;
  EXPECT_NE(rogue.out.find("Class: Rogue, level 5"), std::string::npos) << rogue.out;
  EXPECT_NE(rogue.out.find("Alignment: chaotic evil"), std::string::npos) << rogue.out;
}

TEST(NpcProgram, LettersSelectSections) {
  struct Case {
    char letter;
    const char *prefix;
  } cases[] = {{'i', "Name: "}, {'b', "Description: "}, {'a', "Abilities: "},
               {'c', "Hit points: "}, {'k', "Skills"}, {'f', "Feats: "},
               {'l', "Languages: "}, {'p', "Equipment: "}, {'S', "Wizard spells"}};
  for (const Case &c : cases) {
    NpcRun r = runNpc(std::string("-l 5 -r Elf -c Wizard -s 3 -o ") + c.letter);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const Case &other : cases)
      EXPECT_EQ(findLine(r, other.prefix) != nullptr, other.letter == c.letter)
          << c.letter << " / " << other.prefix << "\n" << r.out;
  }
  // Letters may come in any order; the sections keep theirs.
  NpcRun two = runNpc("-l 5 -r Elf -c Wizard -s 3 -o fi");
  ASSERT_GE(two.lines.size(), 2u);
  EXPECT_TRUE(startsWith(two.lines.front(), "Name: "));
  EXPECT_TRUE(startsWith(two.lines.back(), "Feats: "));
}

// The command line the NPC tab runs, output and errors to npc.txt.
TEST(NpcProgram, TabCommandLineFillsTheFile) {
  std::string cmd = "cd '" + scratchDir() + "' && rm -f npc.txt && '" + npcPath() +
                    "' -o acibklfpS -l 7 -r Dwarf -c Cleric > npc.txt 2>&1";
  ASSERT_EQ(system(cmd.c_str()), 0);
  std::string text = readFile(scratchDir() + "/npc.txt");
  EXPECT_NE(text.find("Race: Dwarf"), std::string::npos) << text;
  EXPECT_NE(text.find("Class: Cleric, level 7"), std::string::npos) << text;
  EXPECT_NE(text.find("\nSkills: "), std::string::npos) << text;
  EXPECT_NE(text.find("\nCleric spells, level 4 ("), std::string::npos) << text;
}

}  // namespace
