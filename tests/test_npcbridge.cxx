// The NPC Generator tab: the command line, the random class and race, the
// breaking of skill and spell lines, and (once it is built) the real
// generator for every class and race.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "dice/vorndice.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "tools/npcbridge.h"
#include "ui/npc_page.h"
#include "ui/vornnew.h"

// ---------------------------------------------------------------- the line rule
TEST(NpcLines, SkillAndSpellLinesAreBrokenUp) {
  struct Case {
    const char *line;
    std::vector<std::string> shown;
  } cases[] = {
      {"Skills: a; b; c\n", {"Skills: a", " b", " c"}},
      // Ten characters with the line end are skipped, eleven are shown.
      {"123456789\n", {}},
      {"1234567890\n", {"1234567890"}},
      {"\n", {}},
      {"", {}},
      // Only the named beginnings are split; other lines keep their ";".
      {"Feats: Alertness; Dodge\n", {"Feats: Alertness; Dodge"}},
      {", and a wand; a cloak\n", {", and a wand", " a cloak"}},
      {"Bard spells known; Level 0 (3/day):     -- daze, light\n",
       {"Bard spells known", " Level 0 (3/day):", "    -- daze, light"}},
      // The first piece is never split at its "--".
      {"Wizard long--first; rest\n", {"Wizard long--first", " rest"}},
      // The character five places before the "--" is dropped.
      {"Sorcerer x; abcdefgh--ij\n", {"Sorcerer x", " abc", "efgh--ij"}},
      // A "--" fewer than five characters into the piece leaves it whole.
      {"Skills: x; abc--d\n", {"Skills: x", " abc--d"}},
      {"Skills: x; abcd--e\n", {"Skills: x", "", "abcd--e"}},
      // Only the first "--" of a piece counts.
      {"Skills: x; 12345--a--b\n", {"Skills: x", " ", "2345--a--b"}},
      // A line end is never part of the text shown; a trailing ";" leaves an
      // empty piece.
      {"Skills: Hide 4;\r\n", {"Skills: Hide 4", ""}},
      // A leading "@" is shown, not read as a format code.
      {"@bold-looking line\n", {"@.@bold-looking line"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(npcListLines(c.line), c.shown);
  }
  EXPECT_TRUE(npcListLines(nullptr).empty());
}

TEST(NpcLines, TheCommandLine) {
  struct Case {
    int level;
    const char *race, *cls, *alignment, *line;
  } cases[] = {
      {7, "Dwarf", "Cleric", "", "npc -o acibklfpS -l 7 -r Dwarf -c Cleric > npc.txt 2>&1"},
      {20, "HalfElf", "Sorcerer", "", "npc -o acibklfpS -l 20 -r HalfElf -c Sorcerer > npc.txt 2>&1"},
      {3, "Elf", "Paladin", "LG", "npc -o acibklfpS -l 3 -r Elf -c Paladin -a LG > npc.txt 2>&1"},
      // What is not chosen is left to the generator.
      {1, "", "", "", "npc -o acibklfpS -l 1 > npc.txt 2>&1"},
      {5, "", "", "CE", "npc -o acibklfpS -l 5 -a CE > npc.txt 2>&1"},
      {9, "Other", "", "N", "npc -o acibklfpS -l 9 -r Other -a N > npc.txt 2>&1"},
      {2, "", "Monk", "", "npc -o acibklfpS -l 2 -c Monk > npc.txt 2>&1"},
  };
  for (const Case &c : cases) {
    char line[160];
    npcCommandLine(line, sizeof line, c.level, c.race, c.cls, c.alignment);
    EXPECT_STREQ(line, c.line);
  }
}

// ---------------------------------------------------------------- the tab

// A stand-in generator first on the PATH: it records its arguments and
// prints reply.txt, and a line on standard error.
class NpcBridge : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    const char *path = getenv("PATH");
    oldPath = path ? path : "/usr/bin:/bin";
    mkdir(gamePath("bin").c_str(), 0755);
    std::ofstream(gamePath("bin/npc")) << "#!/bin/sh\n"
                                          "printf '%s\\n' \"$*\" >> '" << gamePath("args.txt") << "'\n"
                                          "cat '" << gamePath("reply.txt") << "'\n"
                                          "echo 'npc: this went to standard error' >&2\n";
    chmod(gamePath("bin/npc").c_str(), 0755);
    reply("Name: Test Person\n");
    setenv("PATH", (gamePath("bin") + ":" + oldPath).c_str(), 1);
    a_NPCClass->value(0);
    a_NPCRace->value(0);
    a_NPCAlignment->value(0);
    a_NPCLevel->value(1);
    a_NPCText->clear();
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    VornTest::TearDown();
  }
  void reply(const std::string &text) { std::ofstream(gamePath("reply.txt"), std::ios::binary) << text; }
  std::vector<std::string> args() {
    std::vector<std::string> lines;
    std::ifstream in(gamePath("args.txt"));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  std::string oldPath;
};

TEST_F(NpcBridge, GenerateRunsTheCommandLineAndShowsBothOutputs) {
  a_NPCClass->value(2);  // Cleric
  a_NPCRace->value(6);   // Dwarf
  a_NPCAlignment->value(1);
  a_NPCLevel->value(7);
  EXPECT_FALSE(a_NPCSave->active());
  press(a_NPCGenerate);
  EXPECT_EQ(args(), std::vector<std::string>{"-o acibklfpS -l 7 -r Dwarf -c Cleric -a LG"});
  EXPECT_EQ(browserLines(a_NPCText), (std::vector<std::string>{"Name: Test Person", "npc: this went to standard error"}));
  // The output lies in the working directory, the system directory.
  EXPECT_TRUE(fileExists(gamePath("npc.txt")));
  EXPECT_EQ(a_NPCClass->value(), 2);
  EXPECT_EQ(a_NPCRace->value(), 6);

  // "Save" does nothing and is never offered.
  a_NPCSave->do_callback();
  EXPECT_EQ(args().size(), 1u);
}

TEST_F(NpcBridge, EveryChoiceIsPassedAndAnEmptyOneIsLeftToTheGenerator) {
  struct Case {
    int race, cls, alignment;
    const char *args;
  } cases[] = {
      {0, 0, 0, "-o acibklfpS -l 1"},
      {0, 0, 1, "-o acibklfpS -l 1 -a LG"},
      {0, 0, 9, "-o acibklfpS -l 1 -a CE"},
      {2, 0, 0, "-o acibklfpS -l 1 -r Elf"},
      {0, 6, 5, "-o acibklfpS -l 1 -c Monk -a N"},
      {7, 0, 0, "-o acibklfpS -l 1 -r Other"},  // a chosen "Other" as it stands
      {6, 2, 7, "-o acibklfpS -l 1 -r Dwarf -c Cleric -a CG"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args);
    a_NPCRace->value(c.race);
    a_NPCClass->value(c.cls);
    a_NPCAlignment->value(c.alignment);
    // Pressed again and again, the choices stay as they are: an empty one
    // is drawn anew by the generator on every run.
    for (int i = 0; i < 3; i++) {
      press(a_NPCGenerate);
      EXPECT_EQ(args().back(), c.args);
      EXPECT_EQ(a_NPCRace->value(), c.race);
      EXPECT_EQ(a_NPCClass->value(), c.cls);
      EXPECT_EQ(a_NPCAlignment->value(), c.alignment);
    }
  }
}

TEST_F(NpcBridge, TheListBreaksSkillLinesSkipsShortOnesAndIsReplacedEachTime) {
  a_NPCClass->value(11);
  a_NPCRace->value(3);
  a_NPCLevel->value(3);
  reply("Name: Elowen Brightwater\n"
        "short\n"
        "\n"
        "Skills: Concentration 6 (+8); Spellcraft 6 (+9); Spot 2 (+3)\n"
        "Wizard spells prepared (caster level 3); Level 1 (2/day):     -- sleep, magic missile\n"
        "Feats: Scribe Scroll, Toughness\n");
  press(a_NPCGenerate);
  EXPECT_EQ(args().back(), "-o acibklfpS -l 3 -r HalfElf -c Wizard");
  EXPECT_EQ(browserLines(a_NPCText),
            (std::vector<std::string>{"Name: Elowen Brightwater", "Skills: Concentration 6 (+8)", " Spellcraft 6 (+9)",
                                      " Spot 2 (+3)", "Wizard spells prepared (caster level 3)", " Level 1 (2/day):",
                                      "    -- sleep, magic missile", "Feats: Scribe Scroll, Toughness",
                                      "npc: this went to standard error"}));

  // A second press replaces the list (and the file).
  reply("Name: Somebody Else\n");
  press(a_NPCGenerate);
  EXPECT_EQ(browserLines(a_NPCText),
            (std::vector<std::string>{"Name: Somebody Else", "npc: this went to standard error"}));
  EXPECT_EQ(readFile(gamePath("npc.txt")), "Name: Somebody Else\nnpc: this went to standard error\n");
}

TEST_F(NpcBridge, AMissingGeneratorIsShownAsTheShellSaysIt) {
  setenv("PATH", "/nonexistent", 1);
  a_NPCClass->value(5);
  a_NPCRace->value(1);
  press(a_NPCGenerate);
  std::vector<std::string> lines = browserLines(a_NPCText);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("npc"), std::string::npos);
  EXPECT_NE(lines[0].find("not found"), std::string::npos);

  // No output file at all (a folder stands in its place): the list stays
  // empty, without a message.
  setenv("PATH", (gamePath("bin") + ":" + oldPath).c_str(), 1);
  ASSERT_EQ(remove(gamePath("npc.txt").c_str()), 0);
  ASSERT_EQ(mkdir(gamePath("npc.txt").c_str(), 0755), 0);
  press(a_NPCGenerate);
  EXPECT_EQ(a_NPCText->size(), 0);
}

// ---------------------------------------------------------------- the real generator
namespace {
std::string realNpc() { return std::string(VORN_BINARY_DIR) + "/npc/npc"; }

// The hit die and base attack progression of each class (index as the menu).
struct ClassRule {
  int hitDie;
  int babNumerator;  // base attack = level * numerator / 4
  bool alwaysCasts, neverCasts;
};
const ClassRule classRules[12] = {
    {0, 0, false, false},  // none
    {12, 4, false, true},  // Barbarian
    {8, 3, true, false},   // Cleric
    {6, 3, true, false},   // Bard
    {8, 3, true, false},   // Druid
    {10, 4, false, true},  // Fighter
    {8, 3, false, true},   // Monk
    {10, 4, false, false}, // Paladin: spells from 4th level, when Wisdom allows
    {8, 4, false, false},  // Ranger: likewise
    {6, 3, false, true},   // Rogue
    {4, 2, true, false},   // Sorcerer
    {4, 2, true, false},   // Wizard
};

std::string lower(std::string s) {
  for (char &c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return s;
}

// The first signed whole number after the line's first ":" (or anywhere).
bool firstNumber(const std::string &line, int *value) {
  size_t colon = line.find(':');
  std::smatch m;
  std::string rest = colon == std::string::npos ? line : line.substr(colon + 1);
  if (!std::regex_search(rest, m, std::regex("[+-]?[0-9]+"))) return false;
  *value = atoi(m[0].str().c_str());
  return true;
}
}  // namespace

class RealNpc : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    const char *path = getenv("PATH");
    oldPath = path ? path : "/usr/bin:/bin";
    setenv("PATH", (std::string(VORN_BINARY_DIR) + "/npc:" + oldPath).c_str(), 1);
    a_NPCAlignment->value(0);  // any alignment the class allows
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    VornTest::TearDown();
  }
  std::string oldPath;
};

TEST_F(RealNpc, AChosenAlignmentIsUsedAndEmptyChoicesAreDrawnOnEveryGenerate) {
  ASSERT_TRUE(fileExists(realNpc())) << "the npc generator is built with the tests: " << realNpc();
  auto shown = [](const char *prefix) {
    for (int i = 1; i <= a_NPCText->size(); i++)
      if (strncmp(a_NPCText->text(i), prefix, strlen(prefix)) == 0) return std::string(a_NPCText->text(i));
    return std::string();
  };
  // Lawful good, class and race open: every character lawful good, and the
  // class and race drawn anew each time.
  a_NPCClass->value(0);
  a_NPCRace->value(0);
  a_NPCAlignment->value(1);
  a_NPCLevel->value(2);
  std::set<std::string> classes, races;
  for (int i = 0; i < 16; i++) {
    press(a_NPCGenerate);
    EXPECT_EQ(shown("Alignment: "), "Alignment: lawful good");
    classes.insert(shown("Class: "));
    races.insert(shown("Race: ").substr(0, 12));
    EXPECT_EQ(a_NPCClass->value(), 0);
    EXPECT_EQ(a_NPCRace->value(), 0);
  }
  EXPECT_GT(classes.size(), 1u);
  EXPECT_GT(races.size(), 1u);
  EXPECT_EQ(classes.count("Class: Barbarian, level 2"), 0u);  // never lawful

  // A chosen class stays; a chosen alignment it cannot have is told.
  a_NPCClass->value(7);  // Paladin
  press(a_NPCGenerate);
  EXPECT_EQ(shown("Class: "), "Class: Paladin, level 2");
  a_NPCAlignment->value(7);  // CG
  press(a_NPCGenerate);
  ASSERT_EQ(a_NPCText->size(), 1);
  EXPECT_STREQ(a_NPCText->text(1), "npc: a Paladin cannot be chaotic good (LG only)");
}

TEST_F(RealNpc, EveryClassAndRaceAtLevels1_7And20MakesASensibleCharacter) {
  ASSERT_TRUE(fileExists(realNpc())) << "the npc generator is built with the tests: " << realNpc();
  for (int cls = 1; cls <= 11; cls++) {
    for (int race = 1; race <= 7; race++) {
      for (int level : {1, 7, 20}) {
        const std::string who =
            std::string(classNames[cls]) + " " + raceNames[race] + " level " + std::to_string(level);
        SCOPED_TRACE(who);
        a_NPCClass->value(cls);
        a_NPCRace->value(race);
        a_NPCLevel->value(level);
        press(a_NPCGenerate);
        std::vector<std::string> lines = browserLines(a_NPCText);
        ASSERT_GE(lines.size(), 8u) << "the Generate button shows no character";

        int hp = -1, bab = -1000, con = 10, toughness = 0;
        bool spells = false, skills = false, named = false;
        for (const std::string &l : lines) {
          std::string low = lower(l);
          if (low.find("error") != std::string::npos || low.find("usage") != std::string::npos)
            ADD_FAILURE() << "the generator complained: " << l;
          if (hp < 0 && (low.rfind("hit points", 0) == 0 || low.rfind("hp", 0) == 0)) firstNumber(l, &hp);
          if (bab == -1000 && (low.rfind("base attack", 0) == 0 || low.rfind("base atk", 0) == 0 ||
                               low.rfind("bab", 0) == 0))
            firstNumber(l, &bab);
          std::smatch m;
          if (low.rfind("abilities", 0) == 0 && std::regex_search(l, m, std::regex("\\bCon\\s+([0-9]+)")))
            con = atoi(m[1].str().c_str());
          if (low.rfind("feats", 0) == 0)
            for (size_t p = low.find("toughness"); p != std::string::npos; p = low.find("toughness", p + 1))
              toughness++;
          if (l.rfind(classNames[cls], 0) == 0 && low.find("spell") != std::string::npos) spells = true;
          if (l.rfind("Skills", 0) == 0) skills = true;
          if (l.find(classNames[cls]) != std::string::npos && l.find(std::to_string(level)) != std::string::npos)
            named = true;
        }
        const ClassRule &rule = classRules[cls];
        const int conMod = con >= 10 ? (con - 10) / 2 : -((11 - con) / 2);
        EXPECT_TRUE(named) << "no line names the class and level";
        EXPECT_TRUE(skills) << "no skills line";
        // Every hit die gives at least one hit point and at most the die
        // plus the Constitution bonus; Toughness adds 3 each time.
        EXPECT_GE(hp, level);
        EXPECT_LE(hp, level * (rule.hitDie + (conMod > 0 ? conMod : 0)) + 3 * toughness);
        EXPECT_EQ(bab, level * rule.babNumerator / 4);
        if (rule.alwaysCasts) {
          EXPECT_TRUE(spells) << "a caster without spells";
        }
        if (rule.neverCasts) {
          EXPECT_FALSE(spells) << "spells for a class that casts none";
        }
        if (HasFailure()) return;  // one character's report is enough
      }
    }
  }
}
