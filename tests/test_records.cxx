// The record rules that need no window.
#include <gtest/gtest.h>

#include <cstring>

#include "records/vornrecords.h"

// Only the low four bits are kept and read back as two's complement, so a stored 8 reads -8 and 15
// reads -1.
TEST(Records, SpellCountersAreSignedFourBits) {
  struct Case {
    int stored, readBack;
  } cases[] = {{7, 7}, {8, -8}, {9, -7}, {15, -1}, {0, 0}, {-1, -1}, {-8, -8}};
  for (const Case &c : cases) {
    VORNspell s;
    memset(&s, 0, sizeof s);
    setSpellMax(s, 3, c.stored);
    setSpellCur(s, 3, 5);
    EXPECT_EQ(getSpellMax(s, 3), c.readBack) << c.stored;
    EXPECT_EQ(getSpellCur(s, 3), 5);
    // The accessors agree with the record's bit-fields, low bits first.
    EXPECT_EQ(s.i_maxLevel3, c.readBack);
    EXPECT_EQ(s.i_curLevel3, 5);
    // Writing level 3 must leave the next level's counters at zero.
    EXPECT_EQ(getSpellMax(s, 2), 0);
  }
}

TEST(Records, NamePrefixRule) {
  struct Case {
    int slot;
    const char *typed, *stored;
  } cases[] = {
      {11, "123456789012345678901234567890", "B - 1234567890123456789012345"},
      {20, "C - Orc", "K - Orc"},
      {20, "Orc", "K - Orc"},
      {11, "Al-Qadim", "Bl-Qadim"},
      {3, "", "3 - "},
      {53, "Goblin", "Goblin"},
      {36, "Ogre", "a - Ogre"},
  };
  for (const Case &c : cases) {
    VORNplayer p;
    memset(&p, 0, sizeof p);
    // The stored name is cut to 29 characters, prefix included; a typed "letter - " prefix is
    // replaced rather than doubled, and slot 53 gets no prefix.
    setCreatureName(p, c.slot, c.typed);
    EXPECT_STREQ(p.c_name, c.stored) << c.slot << " " << c.typed;
  }
}

TEST(Records, ListedAndFreeAreNotOpposites) {
  VORNplayer p;
  memset(&p, 0, sizeof p);
  EXPECT_TRUE(isFree(p));
  EXPECT_FALSE(isListed(p));
  strcpy(p.c_name, "A - Orc");
  EXPECT_FALSE(isFree(p));
  // A listed creature needs both a name and maximum hit points.
  EXPECT_FALSE(isListed(p));  // a name but no hit points: neither
  p.i_hp[HP_MAX] = 5;
  EXPECT_TRUE(isListed(p));
}

TEST(Records, FlagsReadMinusOneWhenSet) {
  VORNplayer p;
  memset(&p, 0, sizeof p);
  p.flags.f_disabled = -1;
  // A set one-bit signed field reads as -1, not 1.
  EXPECT_EQ(p.flags.f_disabled, -1);
  unsigned char first;
  memcpy(&first, &p.flags, 1);
  EXPECT_EQ(first, 0x02);  // bit 1 of the first byte
}

TEST(Records, ReadIntDecimalRule) {
  struct Case {
    const char *text;
    int value;
  } cases[] = {{"12", 12},   {"  -7x", -7}, {"+3", 3},          {"abc", 0},
               {"", 0},      {"- 1", 0},    {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
  // Leading spaces and trailing text are skipped, the sign must touch the digits, and values past
  // the int range clamp to its limits.
  for (const Case &c : cases) EXPECT_EQ(readInt(c.text), c.value) << c.text;
  EXPECT_EQ(readInt(nullptr), 0);
}

TEST(Records, CopyTextCutsAndTerminates) {
  char field[5];
  // At most size minus one characters are copied, and the NUL always follows them.
  copyText(field, "abcdefgh");
  EXPECT_STREQ(field, "abcd");
  copyText(field, nullptr);
  EXPECT_STREQ(field, "");
}
