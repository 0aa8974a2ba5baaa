// The record dump: one record's lines against a fixture, a free slot, the
// fifteen dumped slots, and the printed lines compiled and run to give back
// the record they came from, texts with quotes and backslashes included.
#include <FL/Fl_Button.H>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "editing/dump.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/edit_library.h"

namespace {
// Splits on newlines with getline, so a final newline adds no empty element but an empty last line
// does: "i++;\n\n" gives "i++;" and "".
std::vector<std::string> splitLines(const std::string &text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

// Returns everything dump_player_data writes to stdout for this slot; each capture is ended before
// the next can start.
std::string dumped(int slot) {
  testing::internal::CaptureStdout();
  dump_player_data(slot);
  return testing::internal::GetCapturedStdout();
}

// Every dumped field with a value of its own; the fields the dump leaves
// out stay 0.
void fillOrc(VORNplayer &p, int slot) {
  // Zeroing first leaves every field not set below at 0, which the later byte-by-byte comparison
  // depends on, since the expected record is copied from this one.
  memset(&p, 0, sizeof p);
  setCreatureName(p, slot, "Orc");
  p.i_race = 7;
  p.i_alignment = 8;
  for (int k = 0; k < 4; k++) {
    p.i_classes[k] = 1 + k;
    p.i_levels[k] = 5 + k;
    p.i_hp[k] = 11 + k;
  }
  p.i_bleeding = 15;
  p.i_disabledAt = 16;
  p.i_unconciousAt = -1;
  for (int k = 0; k < 3; k++) {
    p.i_savingThrows[k] = 17 + k;
    p.i_armorClass[k] = 20 + k;
  }
  for (int k = 0; k < 6; k++) p.i_armorClassSplit[k] = 23 + k;
  for (int r = 0; r < 3; r++)
    for (int k = 0; k < 3; k++) p.i_bab[r][k] = static_cast<signed char>(31 + 3 * r + k);
  // Replaces one of the loop's values with a negative one, so the dump prints at least one signed
  // char below zero.
  p.i_bab[BAB_GRAPPLE][2] = -39;
  p.i_initiative[0] = 40;
  p.i_initiative[1] = 41;
  p.i_speed = 30;
  p.i_inactive = 42;
  p.i_stun = 43;
  p.i_noAttacks = 2;
  VORNweapon &club = p.w_weapons[0];
  club.c_available = 1;
  strcpy(club.c_description, "Club");
  club.i_attackBonus[0] = 4;
  club.i_attackBonus[1] = -1;
  strcpy(club.c_damage, "1d6+3");
  strcpy(club.c_critical, "20/x2");
  club.i_magicalBonus = 1;
  club.i_range = 10;
  club.i_reach = 5;
  club.i_noAttacks = 1;
  strcpy(club.c_message, "Two hands");
  p.w_weapons[3].c_available = 1;  // offered in combat, but no description: not dumped
  p.f_challengeRating = 0.5f;
  for (int k = 0; k < 7; k++) {
    p.i_d20Rolls[k] = 51 + k;
    p.i_spellDC[k] = 61 + k;
  }
  p.i_spellFailure = 68;
  for (int a = 0; a < 6; a++) {
    p.i_abilityStats[0][a] = 70 + a;
    p.i_abilityStats[1][a] = 80 + a;
  }
  for (int k = 0; k < 8; k++) p.i_skills[k] = 90 + k;
  p.i_spellResistance = 99;
  p.i_damageReduction[0] = 3;
  p.i_damageReduction[1] = 5;
  p.i_damageReduction[2] = 1;
  p.i_size = 4;
  p.i_xp[MAX] = 150;
  p.i_xp[TMP] = 160;
  p.i_inGroup = -1;
  strcpy(p.c_hitDice, "1d8+1");
  p.flags.f_isStabilised = -1;
  p.flags.f_ignoreCriticals = -1;
  for (int l = 0; l < 10; l++) {
    setSpellMax(p.spellsAvailable, l, l - 4);
    setSpellCur(p.spellsAvailable, l, 9 - l);  // 9 and 8 read back as -7 and -8
  }
}
}  // namespace

class Dump : public VornTest {};

TEST_F(Dump, OneRecordMatchesTheFixtureLineForLine) {
  fillOrc(players[11], 11);
  std::string text = dumped(11);
  std::vector<std::string> got = splitLines(text);
  std::vector<std::string> want = splitLines(readFile(sourceDir() + "/tests/data/dump_orc.txt"));
  // The loop stops at the shorter list so a length mismatch reports differing lines without
  // reading past the end. The whole-text comparison after it also catches newline differences that
  // splitLines hides.
  ASSERT_EQ(want.size(), 130u);
  for (size_t i = 0; i < want.size() && i < got.size(); i++) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
  EXPECT_EQ(got.size(), want.size());
  EXPECT_EQ(text, readFile(sourceDir() + "/tests/data/dump_orc.txt"));  // "i++;" and an empty line end it
}

TEST_F(Dump, AFreeSlotYieldsEveryLineWithZerosAndNoWeapons) {
  std::vector<std::string> got = splitLines(dumped(12));
  // A record with no weapons gives 116 lines: the name first, the field lines, then "i++;" and an
  // empty line. The loop below checks only the field lines between them.
  ASSERT_EQ(got.size(), 116u);
  EXPECT_EQ(got.front(), "strcpy(p[i].c_name, \"\");");
  EXPECT_EQ(got[got.size() - 2], "i++;");
  EXPECT_EQ(got.back(), "");
  for (size_t i = 1; i + 2 < got.size(); i++) {
    const std::string &l = got[i];
    EXPECT_EQ(l.find("w_weapons"), std::string::npos) << l;
    // A zeroed field shows as " = 0;" at the end of its line. The two exceptions are the float,
    // printed with two decimals, and the empty hit dice text.
    bool zero = (l.size() > 5 && l.compare(l.size() - 5, 5, " = 0;") == 0) || l == "p[i].f_challengeRating = 0.00;" ||
                l == "strcpy(p[i].c_hitDice, \"\");";
    EXPECT_TRUE(zero) << l;
  }
}

TEST_F(Dump, DetailsDumpSlotsTenToTwentyFourInOrder) {
  // Slots 9 and 25 sit just outside the dumped range, so their names must not appear; 10 and 24
  // are its ends, which makes 24 - 10 + 1 = 15 records.
  setCreatureName(players[10], 10, "First");
  setCreatureName(players[24], 24, "Last");
  setCreatureName(players[25], 25, "Beyond");
  setCreatureName(players[9], 9, "Player");
  testing::internal::CaptureStdout();
  dump_player_details();
  std::vector<std::string> got = splitLines(testing::internal::GetCapturedStdout());
  std::vector<std::string> names, ends;
  for (const std::string &l : got) {
    if (l.rfind("strcpy(p[i].c_name", 0) == 0) names.push_back(l);
    if (l == "i++;") ends.push_back(l);
  }
  ASSERT_EQ(names.size(), 15u);
  EXPECT_EQ(ends.size(), 15u);
  EXPECT_EQ(names.front(), "strcpy(p[i].c_name, \"First\");");
  EXPECT_EQ(names.back(), "strcpy(p[i].c_name, \"Last\");");
  // Each of the 15 slots gives the 116 lines of a record without dumped weapons.
  EXPECT_EQ(got.size(), 15u * 116u);
  // The button is there, inactive: nothing switches it on.
  EXPECT_FALSE(aEdit_Dump->active());
}

TEST_F(Dump, PrintedLinesCompileBackIntoTheRecord) {
  VORNplayer &p = players[11];
  fillOrc(p, 11);
  // Quotes, backslashes, control characters, an unterminated text and a non-ASCII byte must all be
  // escaped so the printed strings compile back to the same bytes.
  setCreatureName(p, 11, "Orc \"Big\" \\Boss");
  strcpy(p.c_hitDice, "2d8\"\\");
  strcpy(p.w_weapons[0].c_description, "Axe\n\"x\"\t7");  // a newline and a tab too
  strcpy(p.w_weapons[0].c_damage, "1d8\\0");
  memset(p.w_weapons[7].c_message, 'M', sizeof p.w_weapons[7].c_message);  // no terminating NUL
  strcpy(p.w_weapons[7].c_description, "Bow \xe9");                          // a byte outside ASCII
  p.w_weapons[7].c_attackType = 1;
  // Slot 12 is zeroed so the second dumped record can be compared against the all-zero want[1].
  memset(&players[12], 0, sizeof players[12]);

  std::string text = dumped(11) + dumped(12);
  std::vector<std::string> got = splitLines(text);
  // Each quote is printed as \" and each backslash as \\.
  EXPECT_EQ(got[0], "strcpy(p[i].c_name, \"Orc \\\"Big\\\" \\\\Boss\");");

  // Written into a program with the record's declarations, compiled, run.
  std::string src = gamePath("dumped.inc"), prog = gamePath("dumped.cxx"), exe = gamePath("dumped");
  // The dumped lines are included inside main, where p and i are declared. Each record fills p[i]
  // and then advances i, so two records leave i at 2. The program writes both records raw to the
  // .bin file.
  std::string bin = gamePath("dumped.bin");
  FILE *f = fopen(src.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fputs(text.c_str(), f);
  fclose(f);
  f = fopen(prog.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fputs("#include <cstdio>\n#include <cstring>\n#include \"records/vornrecords.h\"\n"
        "int main(int, char **argv) {\n"
        "  static VORNplayer p[2];\n  memset(p, 0, sizeof p);\n  int i = 0;\n"
        "#include \"dumped.inc\"\n"
        "  FILE *f = fopen(argv[1], \"wb\");\n"
        "  if (!f || fwrite(p, sizeof p, 1, f) != 1 || fclose(f) != 0) return 2;\n"
        "  printf(\"%d records\", i);\n  return 0;\n}\n",
        f);
  fclose(f);
  // Because of the &&, "compiled" is echoed only when the compiler succeeds; otherwise out holds
  // its errors. The -I for dir lets the program find dumped.inc.
  std::string compile = "c++ -std=c++17 -w -I'" + sourceDir() + "' -I'" + dir + "' '" + prog + "' -o '" + exe +
                        "' 2>&1 && echo compiled";
  std::string out = runCommand(compile);
  ASSERT_NE(out.find("compiled"), std::string::npos) << out;
  EXPECT_EQ(runCommand("'" + exe + "' '" + bin + "'"), "2 records");

  // The record comes back as it was, less its slot prefix and the fields the
  // dump leaves out (all 0 here); an unterminated text comes back cut.
  VORNplayer want[2];
  memset(want, 0, sizeof want);
  want[0] = p;
  // Clearing the whole name drops the slot prefix and any bytes after the text, since the dump
  // sets the name with strcpy into a zeroed record.
  memset(want[0].c_name, 0, sizeof want[0].c_name);
  strcpy(want[0].c_name, "Orc \"Big\" \\Boss");
  // The 'M'-filled message has no NUL, so it comes back as 29 'M's followed by a terminator, as
  // checked further down.
  want[0].w_weapons[7].c_message[29] = '\0';
  want[0].w_weapons[3].c_available = 0;  // a slot without a description is not dumped
  std::string image = readFile(bin);
  ASSERT_EQ(image.size(), sizeof want);
  const VORNplayer *back = reinterpret_cast<const VORNplayer *>(image.data());
  EXPECT_STREQ(back[0].c_name, want[0].c_name);
  EXPECT_STREQ(back[0].c_hitDice, want[0].c_hitDice);
  EXPECT_STREQ(back[0].w_weapons[0].c_description, want[0].w_weapons[0].c_description);
  EXPECT_STREQ(back[0].w_weapons[7].c_description, want[0].w_weapons[7].c_description);
  EXPECT_EQ(std::string(back[0].w_weapons[7].c_message), std::string(29, 'M'));
  const unsigned char *a = reinterpret_cast<const unsigned char *>(back);
  const unsigned char *b = reinterpret_cast<const unsigned char *>(want);
  size_t differs = 0;
  while (differs < sizeof want && a[differs] == b[differs]) differs++;
  EXPECT_EQ(differs, sizeof want) << "the field at byte " << differs % sizeof(VORNplayer) << " of record "
                                  << differs / sizeof(VORNplayer) << " did not come back as it was";
}
