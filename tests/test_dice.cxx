// The random generator, dice texts, critical notation and the dice roller.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Window.H>

#include <cstdio>
#include <cstring>
#include <string>

#include "dice/vorndice.h"
#include "tests/testutil.h"
#include "ui/dice_page.h"
#include "ui/vornnew.h"

TEST(Random, FirstStepFromSeedsOne) {
  seed1 = seed2 = seed3 = 1;
  double u = uniform16();
  EXPECT_EQ(seed1, 157);
  EXPECT_EQ(seed2, 146);
  EXPECT_EQ(seed3, 142);
  EXPECT_NEAR(u, 153 * 3.0899e-5, 1e-12);
}

TEST(Random, ClockSeedsAreBroughtIntoRange) {
  // Every second of a day, including those whose seeds exceed the moduli.
  for (long long t = 1700000000LL; t < 1700000000LL + 86400; t += 7) {
    init16At(t);
    ASSERT_GE(seed1, 1);
    ASSERT_LT(seed1, 32363);
    ASSERT_GE(seed2, 1);
    ASSERT_LT(seed2, 31727);
    ASSERT_GE(seed3, 1);
    ASSERT_LT(seed3, 31657);
    int r = getRND(20);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 20);
  }
  // The same second gives the same sequence.
  init16At(1700000123LL);
  int a = getRND(1000);
  init16At(1700000123LL);
  EXPECT_EQ(getRND(1000), a);
}

TEST(Random, RangesOfDiceAndRolldie) {
  init16();
  bool seen[101] = {false};
  for (int i = 0; i < 20000; i++) {
    EXPECT_EQ(getRND(1), 1);
    int d20 = getRND(20);
    ASSERT_GE(d20, 1);
    ASSERT_LE(d20, 20);
    seen[d20] = true;
    int coin = rolldie(0, 2);
    ASSERT_TRUE(coin == 0 || coin == 1);
    int idx = rolldie(0, 80);
    ASSERT_GE(idx, 0);
    ASSERT_LE(idx, 79);
  }
  for (int f = 1; f <= 20; f++) EXPECT_TRUE(seen[f]) << f;
  // An empty range gives its lower end instead of looping.
  EXPECT_EQ(rolldie(5, 5), 5);
  EXPECT_EQ(rolldie(7, 3), 7);
}

namespace {
// Rolls a text many times and returns its lowest and highest totals.
void rollRange(const char *text, int &lo, int &hi) {
  lo = 1 << 30;
  hi = -(1 << 30);
  for (int i = 0; i < 3000; i++) {
    int v = parseDice(text);
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
}
}  // namespace

TEST(DiceText, TableOfTexts) {
  init16();
  struct Case {
    const char *text;
    int lo, hi;
  } cases[] = {
      {"2d4+4", 6, 12},     {"d6", 1, 6},          {"3D6-2", 1, 16},     {"1d4-5", 1, 1},
      {"12", 12, 12},       {"-3", -3, -3},        {"", 0, 0},           {"abc", 0, 0},
      {"1d8 + 2d6", 3, 20}, {"2d6 - 1", 1, 11},    {"2d6 + 3 - 1", 4, 14}, {"2d6 - 1 + 3", 5, 15},
      {"5 - 3", 2, 2},      {"1d8+2+1", 2, 9},     {"1d6 x 100", 1, 6},  {"d100", 1, 100},
      {"   7", 7, 7},       {"1d1", 1, 1},
      // Terms joined without blanks: a dice term after the sign, or a blank
      // after it only, starts a term of its own.
      {"2d6+1d4", 3, 16},   {"1d8+ 2", 3, 10},     {"2d6+1", 3, 13},     {"1d8 +1d4", 2, 12},
      {"2d6-1d4", 1, 11},   {"1d8- 2", 1, 6},      {"2d4+d6", 3, 14},    {"5+ 3", 8, 8},
      {"1d8 +2", 3, 10},    {" + 5", 5, 5},
  };
  for (const Case &c : cases) {
    int lo, hi;
    rollRange(c.text, lo, hi);
    EXPECT_EQ(lo, c.lo) << "'" << c.text << "'";
    EXPECT_EQ(hi, c.hi) << "'" << c.text << "'";
  }
}

TEST(DiceText, TermsJoinedWithOrWithoutBlanksRollTheSame) {
  // The same generator state gives the same total for both writings: the
  // same dice are rolled in the same order.
  const char *pairs[][2] = {
      {"2d6+1d4", "2d6 + 1d4"}, {"1d8+ 2", "1d8 + 2"},     {"2d6-1d4", "2d6 - 1d4"},
      {"1d8+d4", "1d8 + d4"},   {"3d6-1d6+2", "3d6 - 1d6+2"}, {"1d4+1d6+1d8", "1d4 + 1d6 + 1d8"},
      {"2d6+1", "2d6 + 1"},     {"1d20 +1d6", "1d20 + 1d6"},
  };
  for (auto &pair : pairs) {
    for (int s = 1; s <= 400; s++) {
      seed1 = seed2 = seed3 = s;
      int joined = parseDice(pair[0]);
      seed1 = seed2 = seed3 = s;
      int blanks = parseDice(pair[1]);
      ASSERT_EQ(joined, blanks) << "'" << pair[0] << "' and '" << pair[1] << "', seed " << s;
    }
  }
}

TEST(DiceText, OnlyTheFirst24CharactersAreRead) {
  init16();
  // The 25th character onwards is not read: the sum's second part is cut.
  EXPECT_EQ(parseDice("1                      + 5"), 1);
  EXPECT_EQ(parseDice("1                  + 5"), 6);
}

TEST(DiceText, HugeCountsDoNotStall) {
  init16();
  int v = parseDice("999999999d6");
  EXPECT_GE(v, 1000);
  EXPECT_LE(v, 6000);
  EXPECT_EQ(parseDice("99999999999"), 2147483647);
}

TEST(Critical, TableOfNotations) {
  struct Case {
    const char *text;
    int from, to, mult;
  } cases[] = {
      {"19-20/x2", 19, 20, 2}, {"19-20/*3", 19, 20, 3}, {"x4", 20, 20, 4}, {"18-20", 18, 20, 3},
      {"", 20, 20, 3},         {"19-20/X2", 19, 20, 3}, {"20/x2", 20, 20, 2}, {"x3", 20, 20, 3},
      // A multiplier left out or below 2 is the least a critical does: x2.
      {"19-20/x", 19, 20, 2},  {"x", 20, 20, 2},        {"x0", 20, 20, 2},    {"x1", 20, 20, 2},
      {"18-20/x1", 18, 20, 2}, {"20/*", 20, 20, 2},
  };
  for (const Case &c : cases) {
    int from = 0, to = 0, mult = 0;
    EXPECT_EQ(parseCritical(c.text, 15, &from, &to, &mult), 0);
    EXPECT_EQ(from, c.from) << c.text;
    EXPECT_EQ(to, c.to) << c.text;
    EXPECT_EQ(mult, c.mult) << c.text;
  }
}

class DiceRoller : public VornTest {};

TEST_F(DiceRoller, ZeroFacesWarnsInABlockingBox) {
  init16();
  int boxes = 0;
  // The toolkit's own message box: any modal window that is not ours.
  answerDialog([&boxes]() {
    for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w)) {
      if (w->modal() && w != AYSWindow && w != alertWindow && w != (Fl_Window *)a_Exit) {
        boxes++;
        w->hide();
        return true;
      }
    }
    return false;
  });
  int v = getRND(0);
  EXPECT_GE(v, 1);
  EXPECT_LE(v, 20);
  EXPECT_EQ(boxes, 1);
}

namespace {
// Closes every message box of the toolkit as it comes, and counts them.
int boxesClosed = 0;
void closeBoxes(void *) {
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w)) {
    if (w->modal() && w != AYSWindow && w != alertWindow && w != (Fl_Window *)a_Exit) {
      boxesClosed++;
      w->hide();
      break;
    }
  }
  Fl::repeat_timeout(0.01, closeBoxes);
}
}  // namespace

TEST_F(DiceRoller, DiceOfNoFacesWarnOncePerText) {
  init16();
  boxesClosed = 0;
  Fl::add_timeout(0.0, closeBoxes);
  int v = parseDice("20d");
  Fl::remove_timeout(closeBoxes);
  EXPECT_EQ(boxesClosed, 1);
  EXPECT_GE(v, 20);
  EXPECT_LE(v, 400);
}

TEST_F(DiceRoller, SheetColumnsAndRunningTotals) {
  init16();
  Fl_Browser *lists[8] = {a_ODRList1, a_ODRList2, a_ODRList3, a_ODRList4,
                          a_ODRList5, a_ODRList6, a_ODRList7, a_ODRList8};
  const int faces[8] = {4, 6, 8, 10, 12, 20, 30, 100};
  const char *headers[8] = {"@b  d4", "@b  d6", "@b  d8", "@b   d10", "@b   d12", "@b   d20", "@b   d30", "@b   d100"};

  a_ODRCount->value(1);
  press(a_ODRReroll);
  for (int c = 0; c < 8; c++) {
    ASSERT_EQ(lists[c]->size(), 2);
    EXPECT_STREQ(lists[c]->text(1), headers[c]);
    int roll = 0, total = 0;
    ASSERT_EQ(sscanf(lists[c]->text(2), "%d (%d)", &roll, &total), 2);
    EXPECT_EQ(roll, total);
  }

  a_ODRCount->value(20);
  press(a_ODRReroll);
  for (int c = 0; c < 8; c++) {
    ASSERT_EQ(lists[c]->size(), 21);
    int sum = 0;
    for (int line = 2; line <= 21; line++) {
      int roll = 0, total = 0;
      ASSERT_EQ(sscanf(lists[c]->text(line), "%d (%d)", &roll, &total), 2);
      ASSERT_GE(roll, 1);
      ASSERT_LE(roll, faces[c]);
      sum += roll;
      EXPECT_EQ(total, sum);
    }
  }
  // The widths: a d100 roll takes three places, a d10 roll two.
  for (int line = 2; line <= 21; line++) {
    int roll;
    sscanf(a_ODRList8->text(line), "%d", &roll);
    char expected[16];
    snprintf(expected, sizeof expected, "%3d (", roll);
    EXPECT_EQ(std::string(a_ODRList8->text(line)).substr(0, strlen(expected)), expected);
    sscanf(a_ODRList4->text(line), "%d", &roll);
    snprintf(expected, sizeof expected, "%2d (", roll);
    EXPECT_EQ(std::string(a_ODRList4->text(line)).substr(0, strlen(expected)), expected);
  }
}
