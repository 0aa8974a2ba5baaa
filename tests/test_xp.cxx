// Experience awards (XP Calc page) and the encounter-level calculator.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>

#include <algorithm>
#include <cmath>
#include <regex>
#include <cstring>
#include <string>
#include <vector>

#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "tools/challengerating.h"
#include "tools/xp.h"
#include "ui/edit_elcalc.h"
#include "ui/xpcalc_page.h"

TEST(XpTable, AwardsByPartyLevelAndChallengeRating) {
  struct Case {
    int level;
    float cr;
    int award;
  } cases[] = {
      {5, 5.0f, 1500},  {5, 3.0f, 750},    {5, 5.9f, 1500},  // above 1 the fraction is dropped
      {1, 1.0f, 300},   {3, 10.0f, 10800}, {7, 1.0f, 263},   {13, 20.0f, 46800},
      {20, 20.0f, 6000}, {20, 12.0f, 0},   {20, 13.0f, 500}, {0, 5.0f, 0},     {9, 1.0f, 0},
      // Below CR 1: that fraction of the CR 1 award of the level, rounded down.
      {5, 0.5f, 150},   {1, 1.0f / 3, 100}, {1, 0.25f, 75},  {1, 1.0f / 6, 50}, {1, 0.125f, 37},
      {1, 0.1f, 30},    {7, 0.5f, 131},    {7, 1.0f / 3, 87}, {8, 0.125f, 25}, {1, 0.7f, 210},
      {9, 0.5f, 0},     {0, 0.5f, 0},      {1, 0.0f, 0},
      // No entry because the monster is far above the party: not a silent 0.
      {3, 11.0f, XP_NOT_IN_TABLE}, {1, 12.0f, XP_NOT_IN_TABLE}, {4, 12.0f, XP_NOT_IN_TABLE},
      {12, 20.0f, XP_NOT_IN_TABLE}, {4, 11.0f, 12800},
      // Outside the table: the nearest edge.
      {25, 20.0f, 6000}, {-3, 5.0f, 0},    {13, 21.0f, 46800}, {13, 300.0f, 46800}, {5, -2.0f, 0},
      {1, 300.0f, XP_NOT_IN_TABLE},
  };
  for (const Case &c : cases) EXPECT_EQ(xpAward(c.level, c.cr), c.award) << c.level << " / " << c.cr;
  EXPECT_EQ(xpAward(13, NAN), 0);
  EXPECT_EQ(xpAward(13, INFINITY), 46800);

  for (int i = 0; i <= 20; i++) {
    EXPECT_EQ(xp_cr[0][i], 0);
    EXPECT_EQ(xp_cr[i][0], 0);
    EXPECT_EQ(xp_cr[1][i], xp_cr[2][i]);
    EXPECT_EQ(xp_cr[1][i], xp_cr[3][i]);
  }
}

TEST(EncounterLevel, GroupsMakeTheLevelsOfTheStatedRule) {
  const float half = 1.0f / 2, third = 1.0f / 3, quarter = 1.0f / 4, sixth = 1.0f / 6, eighth = 1.0f / 8;
  struct Case {
    std::vector<float> ratings;
    int el;
  } cases[] = {
      // One monster: its own rating.
      {{7}, 7}, {{1}, 1}, {{20}, 20},
      // Like monsters: two make two levels more, and each doubling two more
      // (the help's examples: two, four and eight CR 3 monsters).
      {{3, 3}, 5}, {{3, 3, 3, 3}, 7}, {{3, 3, 3, 3, 3, 3, 3, 3}, 9},
      // Three, four and five like monsters: three, four and five more.
      {{4, 4, 4}, 7}, {{2, 2, 2, 2}, 6}, {{2, 2, 2, 2, 2}, 7},
      // Groups of CR 1 are no exception: two make EL 3, five EL 6.
      {{1, 1}, 3}, {{1, 1, 1}, 4}, {{1, 1, 1, 1}, 5}, {{1, 1, 1, 1, 1}, 6},
      // Below CR 1, a monster counts for its fraction of a CR 1 monster.
      {{half, half}, 1}, {{third, third, third}, 1}, {{quarter, quarter, quarter, quarter}, 1},
      {{half, half, half, half}, 3}, {{half, half, half}, 2}, {{third, third, third, third}, 2},
      {{half}, -1}, {{sixth, sixth}, -2},
      // Unlike pairs: CR x with CR x-2 makes x+1.
      {{6, 4}, 7}, {{19, 17}, 20}, {{1, half}, 2}, {{2, half}, 3}, {{1, sixth}, 1}, {{1, eighth}, 1},
      // Pairs the calculator once offered for EL 1 and 3.
      {{half, third}, 0}, {{2, 1}, 4},
      // Nothing, or nothing that is a rating.
      {{}, 0}, {{0}, 0}, {{-3}, 0}, {{NAN, 5}, 5},
  };
  for (const Case &c : cases) {
    std::string group;
    for (float r : c.ratings) group += std::to_string(r) + " ";
    EXPECT_EQ(encounterLevel(c.ratings), c.el) << group;
  }
}

TEST(EncounterLevel, LinesForEachLevel) {
  struct Case {
    int el;
    std::vector<std::string> lines;
  } cases[] = {
      {7, {"1 * CR 7", "2 * CR 5", "3 * CR 4", "4 * CR 3", "5 * CR 2", "", "1 * CR 6 + 1 * CR 4"}},
      {6, {"1 * CR 6", "2 * CR 4", "3 * CR 3", "4 * CR 2", "5 * CR 1", "", "1 * CR 5 + 1 * CR 3"}},
      {5, {"1 * CR 5", "2 * CR 3", "3 * CR 2", "4 * CR 1", "", "1 * CR 4 + 1 * CR 2"}},
      {4, {"1 * CR 4", "2 * CR 2", "3 * CR 1", "5 * CR 1/2", "", "1 * CR 3 + 1 * CR 1"}},
      {3, {"1 * CR 3", "2 * CR 1", "4 * CR 1/2", "", "1 * CR 2 + 1 * CR 1/2"}},
      {2, {"1 * CR 2", "3 * CR 1/2", "4 * CR 1/3", "5 * CR 1/3", "", "1 * CR 1 + 1 * CR 1/2"}},
      {1, {"1 * CR 1", "2 * CR 1/2", "3 * CR 1/3", "4 * CR 1/4", "", "1 * CR 1 + 1 * CR 1/6"}},
      {20, {"1 * CR 20", "2 * CR 18", "3 * CR 17", "4 * CR 16", "5 * CR 15", "", "1 * CR 19 + 1 * CR 17"}},
      // Outside 1-20: the nearest level.
      {0, {"1 * CR 1", "2 * CR 1/2", "3 * CR 1/3", "4 * CR 1/4", "", "1 * CR 1 + 1 * CR 1/6"}},
      {21, {"1 * CR 20", "2 * CR 18", "3 * CR 17", "4 * CR 16", "5 * CR 15", "", "1 * CR 19 + 1 * CR 17"}},
  };
  for (const Case &c : cases) {
    std::vector<std::string> got;
    encounterLevelLines(c.el, got);
    EXPECT_EQ(got, c.lines) << "level " << c.el;
  }
}

// Every line of every level, read as the game master reads it, makes that
// level by the rule: like groups of one to five above the empty line, one
// pair of unlike monsters below it.
TEST(EncounterLevel, EveryLineOfEveryLevelMakesThatLevel) {
  std::regex like("(\\d) \\* CR ([0-9/]+)"), pair("1 \\* CR ([0-9/]+) \\+ 1 \\* CR ([0-9/]+)");
  for (int el = 1; el <= 20; el++) {
    SCOPED_TRACE("EL " + std::to_string(el));
    std::vector<std::string> lines;
    encounterLevelLines(el, lines);
    auto blank = std::find(lines.begin(), lines.end(), "");
    ASSERT_NE(blank, lines.end());
    ASSERT_EQ(lines.end() - blank, 2) << "one pair after the empty line";
    int lastCount = 0;
    for (auto l = lines.begin(); l != blank; ++l) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(*l, m, like)) << *l;
      int count = std::stoi(m[1]);
      EXPECT_GT(count, lastCount) << *l;
      EXPECT_LE(count, 5) << *l;
      lastCount = count;
      float cr = readChallengeRating(m[2].str().c_str());
      EXPECT_GT(cr, 0.0f) << *l;
      EXPECT_EQ(encounterLevel(std::vector<float>(count, cr)), el) << *l;
    }
    EXPECT_EQ(lines.front(), "1 * CR " + std::to_string(el));
    // From EL 6 on every group of two to five has a whole rating.
    if (el >= 6) {
      EXPECT_EQ(blank - lines.begin(), 5);
    }
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines.back(), m, pair)) << lines.back();
    float a = readChallengeRating(m[1].str().c_str()), b = readChallengeRating(m[2].str().c_str());
    EXPECT_NE(a, b) << lines.back();
    EXPECT_EQ(encounterLevel({a, b}), el) << lines.back();
  }
}

class XpCalc : public VornTest {
 protected:
  void creature(int slot, const char *name, float cr, bool disabled = false, int maxHp = 10) {
    setCreatureName(players[slot], slot, name);
    players[slot].i_hp[HP_MAX] = maxHp;
    players[slot].f_challengeRating = cr;
    players[slot].flags.f_disabled = disabled ? -1 : 0;
  }
  void party(int enabled) {
    const char *names[] = {"Ann", "Bob", "Cid", "Dee", "Eve"};
    for (int i = 0; i < enabled; i++) creature(i, names[i], 0);
  }
};

TEST_F(XpCalc, AwardsTotalAndShare) {
  party(4);
  creature(4, "Eve", 0, true);       // a disabled player takes no share
  creature(5, "Ghost", 0, false, 0); // named without hit points: not in play
  creature(10, "Ogre", 5.0f);
  creature(11, "Orc", 3.0f);
  creature(12, "Orc", 3.0f);
  creature(13, "Kobold", 0.5f);
  creature(14, "Troll", 5.0f, true);
  creature(41, "Shade", 7.0f, false, 0);

  typeInto(a_OXPPartyLevel, "5");
  press(a_OXPCalcRefresh);
  EXPECT_EQ(browserLines(a_OXPCalcList), (std::vector<std::string>{"A - Ogre (CR: 5) = 1500", "B - Orc (CR: 3) = 750",
                                                           "C - Orc (CR: 3) = 750", "D - Kobold (CR: 1/2) = 150", "",
                                                           "   XP Total: 3150 (Per Player: 787)"}));
  EXPECT_STREQ(a_OXPValue->value(), "787");

  // The disabled monster counts when all are included; the list is rebuilt.
  a_OXPCalcIncAll->value(1);
  press(a_OXPCalcIncAll);
  press(a_OXPCalcRefresh);
  ASSERT_EQ(a_OXPCalcList->size(), 7);
  EXPECT_STREQ(a_OXPCalcList->text(5), "E - Troll (CR: 5) = 1500");
  EXPECT_STREQ(a_OXPCalcList->text(7), "   XP Total: 4650 (Per Player: 1162)");
  EXPECT_STREQ(a_OXPValue->value(), "1162");

  // No enabled player: the whole total is the share.
  for (int i = 0; i < 4; i++) players[i].flags.f_disabled = -1;
  press(a_OXPCalcRefresh);
  EXPECT_STREQ(a_OXPCalcList->text(7), "   XP Total: 4650 (Per Player: 4650)");

  // A party level that is no number reads 0: no awards.
  typeInto(a_OXPPartyLevel, "five");
  press(a_OXPCalcRefresh);
  EXPECT_STREQ(a_OXPCalcList->text(1), "A - Ogre (CR: 5) = 0");
  EXPECT_STREQ(a_OXPValue->value(), "0");

  // A level beyond the table reads its last row.
  typeInto(a_OXPPartyLevel, "35");
  press(a_OXPCalcRefresh);
  EXPECT_STREQ(a_OXPCalcList->text(1), "A - Ogre (CR: 5) = 0");
  players[10].f_challengeRating = 40.0f;
  press(a_OXPCalcRefresh);
  EXPECT_STREQ(a_OXPCalcList->text(1), "A - Ogre (CR: 40) = 6000");
}

TEST_F(XpCalc, WeakMonstersEarnTheirFractionAndTooStrongOnesAreLeftToTheGameMaster) {
  party(4);
  for (int i = 0; i < 4; i++) players[i].i_xp[MAX] = 1000;
  // Four goblins against a level-1 party: a third of 300 each.
  for (int s = 10; s < 14; s++) creature(s, "Goblin", 1.0f / 3);
  typeInto(a_OXPPartyLevel, "1");
  press(a_OXPCalcRefresh);
  EXPECT_EQ(browserLines(a_OXPCalcList), (std::vector<std::string>{"A - Goblin (CR: 1/3) = 100", "B - Goblin (CR: 1/3) = 100",
                                                           "C - Goblin (CR: 1/3) = 100", "D - Goblin (CR: 1/3) = 100",
                                                           "", "   XP Total: 400 (Per Player: 100)"}));

  // A young dragon far above the party: the table has no award for it. Its
  // line says so, and the total and the share leave it out.
  creature(14, "Dragon", 12.0f);
  creature(15, "Rat", 0.125f);
  press(a_OXPCalcRefresh);
  ASSERT_EQ(a_OXPCalcList->size(), 8);
  EXPECT_STREQ(a_OXPCalcList->text(5), "E - Dragon (CR: 12) = not in the table: the game master must judge the award");
  EXPECT_STREQ(a_OXPCalcList->text(6), "F - Rat (CR: 1/8) = 37");
  EXPECT_STREQ(a_OXPCalcList->text(8), "   XP Total: 437 (Per Player: 109)");
  EXPECT_STREQ(a_OXPValue->value(), "109");
  press(a_OXPAdd);
  for (int i = 0; i < 4; i++) EXPECT_EQ(players[i].i_xp[MAX], 1109) << i;

  // The dragon alone: nothing is added for it.
  for (int s = 10; s < 16; s++)
    if (s != 14) memset(&players[s], 0, sizeof players[s]);
  press(a_OXPCalcRefresh);
  EXPECT_STREQ(a_OXPCalcList->text(3), "   XP Total: 0 (Per Player: 0)");
  EXPECT_STREQ(a_OXPValue->value(), "0");
  press(a_OXPAdd);
  for (int i = 0; i < 4; i++) EXPECT_EQ(players[i].i_xp[MAX], 1109) << i;
}

TEST_F(XpCalc, AddingGoesToEveryNamedPlayerAndIsLogged) {
  party(3);
  creature(3, "Dee", 0, true);        // disabled players get it too
  creature(4, "Ghost", 0, false, 0);  // not in play
  creature(10, "Ogre", 5.0f);
  for (int i = 0; i < 5; i++) players[i].i_xp[MAX] = 100 * i;
  players[1].i_xp[TMP] = 7;
  config.flags.f_logfile = -1;

  typeInto(a_OXPValue, "250");
  press(a_OXPAdd);
  EXPECT_EQ(players[0].i_xp[MAX], 250);
  EXPECT_EQ(players[1].i_xp[MAX], 350);
  EXPECT_EQ(players[2].i_xp[MAX], 450);
  EXPECT_EQ(players[3].i_xp[MAX], 550);
  EXPECT_EQ(players[4].i_xp[MAX], 400);
  EXPECT_EQ(players[1].i_xp[TMP], 7);
  EXPECT_EQ(players[10].i_xp[MAX], 0);
  EXPECT_STREQ(a_OXPValue->value(), "0");

  // Adding "0" (the field after an add) changes nothing but the log.
  press(a_OXPAdd);
  EXPECT_EQ(players[0].i_xp[MAX], 250);
  closeLog();
  EXPECT_EQ(readFile(gamePath("logfile.txt")), "XP: adding 250 to all players\nXP: adding 0 to all players\n");

  // A total at the edge of the field stays there.
  players[0].i_xp[MAX] = 2147483000;
  typeInto(a_OXPValue, "1000");
  press(a_OXPAdd);
  EXPECT_EQ(players[0].i_xp[MAX], 2147483647);
}

TEST_F(XpCalc, EncounterLevelCounterFillsTheResults) {
  EXPECT_EQ(aELC_ELLevel->value(), 1);
  EXPECT_EQ(aELC_ELLevel->minimum(), 1);
  EXPECT_EQ(aELC_ELLevel->maximum(), 20);
  aELC_ELLevel->value(7);
  press(aELC_ELLevel);
  EXPECT_EQ(browserLines(aELC_Results), (std::vector<std::string>{"1 * CR 7", "2 * CR 5", "3 * CR 4", "4 * CR 3",
                                                                 "5 * CR 2", "", "1 * CR 6 + 1 * CR 4"}));
  aELC_ELLevel->value(3);
  press(aELC_ELLevel);
  EXPECT_EQ(browserLines(aELC_Results),
            (std::vector<std::string>{"1 * CR 3", "2 * CR 1", "4 * CR 1/2", "", "1 * CR 2 + 1 * CR 1/2"}));
  // A level below the counter's range (set from elsewhere) reads as EL 1.
  aELC_ELLevel->value(0);
  press(aELC_ELLevel);
  EXPECT_EQ(browserLines(aELC_Results), (std::vector<std::string>{"1 * CR 1", "2 * CR 1/2", "3 * CR 1/3",
                                                                 "4 * CR 1/4", "", "1 * CR 1 + 1 * CR 1/6"}));

  // The calculator keeps to its corner of the Edit/Add page.
  for (int i = -1; i < aEL_CalculatorGroup->children(); i++) {
    Fl_Widget *w = i < 0 ? aEL_CalculatorGroup : aEL_CalculatorGroup->child(i);
    EXPECT_GE(w->x(), 540);
    EXPECT_LE(w->x() + w->w(), 808);
    EXPECT_GE(w->y(), 495);
    EXPECT_LE(w->y() + w->h(), 700);
  }
}
