// The mass skill check through its tab.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>

#include <cstring>
#include <string>

#include "dice/vorndice.h"
#include "effects/massskill.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/massskill_page.h"

namespace {
// A creature of 10 hit points with the given Listen skill, the skill SetUp selects for the check.
void makeCreature(int slot, const char *name, int listen) {
  setUpCreature(slot, name, 10).i_skills[SKILL_LISTEN] = listen;
}

// A skill-check adjustment of `value` in force on one creature.
void skillAdjustment(int slot, int value) {
  // Fills entry 0 of config.action_mods; SetUp clears the round counts of all twenty entries, so
  // only this one has rounds left.
  VORNmodifiers &m = config.action_mods[0];
  memset(&m, 0, sizeof m);
  copyText(m.c_message, "Heightened senses");
  m.i_noRounds = 3;
  m.i_idFollows = NO_CREATURE;
  // i_whom lists the creatures it applies to and ends with NO_CREATURE.
  m.i_whom[0] = slot;
  m.i_whom[1] = NO_CREATURE;
  // In RolledCheckSucceedsByZero a value of 1 turns a roll of 10 with skill 4 into 15.
  m.i_data[0][0] = value;
  m.i_data[0][1] = 7;  // "Skill Checks"
  m.i_data[0][2] = 9;  // "Other"
  for (int k = 1; k < 5; k++) m.i_data[k][1] = -1;
}

// Finds a generator state whose next d20 is `want`.
void nextD20Is(int want) {
  // init16At seeds the generator from t; the seeds are saved before the trial roll and restored
  // after it, so the check's next getRND(20) repeats the wanted roll.
  for (long long t = 1700000000LL;; t++) {
    init16At(t);
    int a = seed1, b = seed2, c = seed3;
    if (getRND(20) == want) {
      seed1 = a, seed2 = b, seed3 = c;
      return;
    }
  }
}
}  // namespace

class MassSkill : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    for (int i = 0; i < 20; i++) config.action_mods[i].i_noRounds = 0;
    aMSC_ResultList->clear();
    aMSC_SkillList->value(5);  // Listen
  }
};

// The disabled orc at 14 and the name-only ghost at 15 are left out, so four lines are listed and
// the id row ends with -1 after its four slots.
TEST_F(MassSkill, RefreshListsEnabledCreaturesInSlotOrder) {
  makeCreature(0, "Ayla", 2);
  makeCreature(3, "Borin", 1);
  makeCreature(12, "Orc", 0);
  makeCreature(45, "Far Orc", 0);
  makeCreature(14, "Sleeping Orc", 0);
  players[14].flags.f_disabled = -1;
  strcpy(players[15].c_name, "P - Ghost");  // a name but no hit points
  press(aMSC_refresh);
  ASSERT_EQ(aMSC_DoingList->nitems(), 4);
  EXPECT_STREQ(aMSC_DoingList->text(1), "0 - Ayla");
  EXPECT_STREQ(aMSC_DoingList->text(4), "j - Far Orc");
  EXPECT_EQ(config.i_idList[IDL_MASSSKILL][3], 45);
  EXPECT_EQ(config.i_idList[IDL_MASSSKILL][4], -1);
  EXPECT_STREQ(aMSC_DCValue->value(), "0");

  press(aMSC_DisableAllPlayers);
  EXPECT_EQ(aMSC_DoingList->nchecked(), 2);
  EXPECT_EQ(aMSC_DoingList->checked(3), 0);
  press(aMSC_DisableAllMonsters);
  EXPECT_EQ(aMSC_DoingList->nchecked(), 4);
  press(aMSC_DisableUnsetAll);
  EXPECT_EQ(aMSC_DoingList->nchecked(), 0);
}

TEST_F(MassSkill, RolledCheckSucceedsByZero) {
  makeCreature(2, "Listener", 4);
  skillAdjustment(2, 1);
  press(aMSC_refresh);
  clickLine(aMSC_DoingList, 1);
  aMSC_flags->value(1);  // "Roll a d20"
  typeInto(aMSC_DCValue, "15");
  nextD20Is(10);
  // 10 + 4 + 1 = 15 meets DC 15 by 0; the @B63 prefix marks a success and ">> " a fresh roll.
  press(aMSC_Calculate);
  ASSERT_EQ(aMSC_ResultList->size(), 1);
  EXPECT_STREQ(aMSC_ResultList->text(1), "@B63@.>> 2 - Listener by 0 (Rolled 15)");

  nextD20Is(9);
  // 9 + 4 + 1 = 14 misses DC 15 by 1, shown with @B88.
  press(aMSC_Calculate);
  EXPECT_STREQ(aMSC_ResultList->text(1), "@B88@.>> 2 - Listener by 1 (Rolled 14)");
}

TEST_F(MassSkill, PrerolledDiceAreUsedLastFirst) {
  makeCreature(11, "Orc", 0);
  players[11].i_d20Rolls[0] = 12;
  players[11].i_d20Rolls[1] = 7;
  players[11].i_d20Rolls[7] = 19;  // beyond the seven the check uses
  press(aMSC_refresh);
  press(aMSC_DisableAllMonsters);
  aMSC_flags->value(2);  // "Use prerolled d20"
  typeInto(aMSC_DCValue, "10");
  // The highest set entry of the first seven is used first: 7 misses DC 10 by 3 and is zeroed,
  // then 12 passes by 2.
  press(aMSC_Calculate);
  EXPECT_STREQ(aMSC_ResultList->text(1), "@B88@.B - Orc by 3 (Rolled 7)");
  EXPECT_EQ(players[11].i_d20Rolls[1], 0);
  press(aMSC_Calculate);
  EXPECT_STREQ(aMSC_ResultList->text(1), "@B63@.B - Orc by 2 (Rolled 12)");
  EXPECT_EQ(players[11].i_d20Rolls[0], 0);
  press(aMSC_Calculate);  // used up: a fresh roll, marked
  // The colour prefix is six characters, so the fresh-roll mark starts at offset 6.
  EXPECT_EQ(std::string(aMSC_ResultList->text(1)).find(">> B - Orc by "), 6u);
  EXPECT_EQ(players[11].i_d20Rolls[7], 19);
}

TEST_F(MassSkill, BlankOptionRollsAndEmptyDCDoesNothing) {
  makeCreature(1, "Ayla", 0);
  makeCreature(2, "Borin", 0);
  press(aMSC_refresh);
  press(aMSC_DisableAllPlayers);
  // Option 0 rolls like option 1: every line carries the ">> " mark.
  aMSC_flags->value(0);
  typeInto(aMSC_DCValue, "5");
  press(aMSC_Calculate);
  ASSERT_EQ(aMSC_ResultList->size(), 2);  // the last creature gets its line too
  for (int line = 1; line <= 2; line++) {
    std::string text = aMSC_ResultList->text(line);
    EXPECT_NE(text.find(">> "), std::string::npos) << text;
    // 8 is the length of "(Rolled ".
    int rolled = atoi(text.substr(text.find("(Rolled ") + 8).c_str());
    EXPECT_GE(rolled, 1);
    EXPECT_LE(rolled, 20);
  }
  std::string before = aMSC_ResultList->text(1);
  // With an empty DC, Calculate leaves the results as they were.
  typeInto(aMSC_DCValue, "");
  press(aMSC_Calculate);
  EXPECT_EQ(aMSC_ResultList->size(), 2);
  EXPECT_EQ(before, aMSC_ResultList->text(1));
}
