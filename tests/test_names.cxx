// Random names (Name Generator page).
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>

#include <cstring>
#include <set>
#include <string>

#include "dice/vorndice.h"
#include "tests/testutil.h"
#include "tools/names.h"
#include "ui/names_page.h"

namespace {
bool isVowelLetter(char c) { return strchr("aeiouAEIOU", c) != nullptr; }
}  // namespace

TEST(Names, ThreePartNamesStartAndEndByTheRules) {
  // The first letters of the groups that may start a name, and of those
  // that may end one.
  const std::string starts = "qwcfgklpsbdt", ends = "cnrs";
  // A fixed seed makes the counts below the same on every run.
  init16At(1234567);
  std::set<std::string> seen;
  int consonantLed = 0, vowelLed = 0, apostrophes = 0;
  for (int i = 0; i < 4000; i++) {
    // RandomName returns genname, which each call overwrites; the std::string keeps a copy.
    std::string name = RandomName(3, 4);
    seen.insert(name);
    ASSERT_GE(name.size(), 3u) << name;
    ASSERT_NE(name.front(), '\'') << name;
    ASSERT_NE(name.back(), '\'') << name;
    ASSERT_TRUE(isupper(static_cast<unsigned char>(name[0]))) << name;
    // A vowel-led name must end on a vowel; a consonant-led one must start and end with the listed
    // letters.
    if (isVowelLetter(name[0])) {
      vowelLed++;
      // vowel group, consonant, vowel group
      EXPECT_TRUE(isVowelLetter(name.back())) << name;
    } else {
      consonantLed++;
      EXPECT_NE(starts.find(static_cast<char>(tolower(name[0]))), std::string::npos) << name;
      EXPECT_NE(ends.find(name.back()), std::string::npos) << name;
      if (name[1] == '\'') {
        apostrophes++;
        EXPECT_EQ(name.size(), 3u) << name;  // a letter, an apostrophe and a letter
      }
    }
  }
  EXPECT_GT(consonantLed, 1000);
  EXPECT_GT(vowelLed, 1000);
  EXPECT_GT(apostrophes, 0);
  EXPECT_GT(seen.size(), 500u);
}

TEST(Names, LongNamesStayInTheirBuffer) {
  init16At(42);
  for (int i = 0; i < 200; i++) {
    const char *name = RandomName(60, 80);
    // Every call returns the same genname buffer; even with arguments 60 and 80 the name is at
    // least 60 characters and still shorter than the buffer.
    EXPECT_EQ(name, genname);
    EXPECT_LT(strlen(name), sizeof genname);
    EXPECT_GE(strlen(name), 60u);
  }
  // No parts, no name.
  EXPECT_STREQ(RandomName(0, 1), "");
}

// Pins the table contents the name rules draw on: the apostrophe entry sits at index 79 of vowels.
TEST(Names, TablesAsGiven) {
  int apostrophes = 0, eau = 0;
  for (const char *v : vowels) {
    apostrophes += strcmp(v, "'") == 0;
    eau += strcmp(v, "eau") == 0;
  }
  EXPECT_EQ(apostrophes, 1);
  EXPECT_EQ(eau, 1);
  EXPECT_STREQ(vowels[79], "'");
  int first = 0, last = 0;
  for (const consons &c : consonants) {
    first += c.flag == 2;
    last += c.flag == 1;
  }
  EXPECT_EQ(first, 24);
  EXPECT_EQ(last, 4);
}

class NameGenerator : public VornTest {};

// Each press fills all three lists with eight lines: a blank one at each end and six names
// between.
TEST_F(NameGenerator, EveryPressReplacesTheThreeLists) {
  for (Fl_Browser *b : {aGN_NameList1, aGN_NameList2, aGN_NameList3}) EXPECT_EQ(b->size(), 0);
  init16At(99);
  std::set<std::string> first;
  for (int press_ = 0; press_ < 2; press_++) {
    press(aGN_Refresh);
    for (Fl_Browser *b : {aGN_NameList1, aGN_NameList2, aGN_NameList3}) {
      ASSERT_EQ(b->size(), 8);
      EXPECT_STREQ(b->text(1), "");
      EXPECT_STREQ(b->text(8), "");
      for (int i = 2; i <= 7; i++) {
        EXPECT_GE(strlen(b->text(i)), 3u);
        if (press_ == 0) first.insert(b->text(i));
      }
    }
  }
  // The second press made new names.
  int repeated = 0;
  // Checks the third list against every name of the first press; at least one of its six must be
  // new.
  for (int i = 2; i <= 7; i++) repeated += first.count(aGN_NameList3->text(i)) > 0;
  EXPECT_LT(repeated, 6);
}
