// Automatic damage: editing through the Auto Damage tab, applying an entry,
// pre-rolled amounts, both timings and expiry.
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>

#include <cstdio>
#include <cstring>
#include <string>

#include "dice/vorndice.h"
#include "tests/effectstest.h"
#include "ui/autodamage_page.h"
#include "ui/combat_page.h"
#include "ui/dialogs.h"

namespace {
// Flag lines of "Flags/Options:".
enum { ON_INITIATIVE = 1, DONE_THIS_ROUND = 2, REROLL = 3 };

struct Rng {
  int s1, s2, s3;
};
Rng saveRng() { return {seed1, seed2, seed3}; }
void restoreRng(const Rng &r) {
  seed1 = r.s1;
  seed2 = r.s2;
  seed3 = r.s3;
}

VORNdamage &entry(int i, const char *description, const char *damage, int rounds, std::vector<int> receivers) {
  VORNdamage &d = config.auto_damage[i];
  copyText(d.c_description, description);
  copyText(d.c_damage, damage);
  d.i_noRounds = rounds;
  d.i_doneRounds = 0;
  d.i_initiatorID = -1;
  memset(&d.flags, 0, sizeof d.flags);
  size_t n = 0;
  for (; n < receivers.size(); n++) d.i_whom[n] = receivers[n];
  d.i_whom[n] = -1;
  return d;
}

bool idle() {
  return a_OTADList->active() && !a_OTADAccept->active() && !a_OTADInitiateList->active() &&
         !a_OTADReceiveList->active() && !a_OTADDescription->active() && !a_OTADFlags->active() &&
         !a_OTADType->active();
}

class AutoDamage : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    config.flags.f_logfile = -1;
    setUpCreature(0, "Ann", 30, 30);
    setUpCreature(1, "Bob", 30, 30);
    setUpCreature(2, "Cid", 30, 30).flags.f_disabled = -1;  // disabled creatures are offered here
    setUpCreature(11, "Orc", 40, 40);
    setUpCreature(12, "Rat", 0, 0);  // not listed
    reloadNames(RN_EDIT_LISTS);
  }
  Lines autoDamageLog() { return logLines(logPath(), "AutoDamage:"); }
};
}  // namespace

TEST_F(AutoDamage, EditingAnEntryThroughTheTab) {
  EXPECT_TRUE(idle());
  EXPECT_EQ(browserLines(a_OTADList)[0], "-- empty slot 0");
  EXPECT_EQ(a_OTADType->size() - 1, 1);

  // A free line offers "Done this Round" checked.
  clickLine(a_OTADList, 4);
  EXPECT_FALSE(a_OTADList->active());
  EXPECT_TRUE(a_OTADAccept->active() && a_OTADReceiveList->active() && a_OTADRoundsDone->active());
  EXPECT_FALSE(a_OTADType->active());
  EXPECT_EQ(browserLines(a_OTADInitiateList), (Lines{"0 - Ann", "1 - Bob", "2 - Cid", "B - Orc"}));
  EXPECT_EQ(browserLines(a_OTADReceiveList), browserLines(a_OTADInitiateList));
  EXPECT_EQ(std::vector<int>(config.i_idList[IDL_AUTODAMAGE], config.i_idList[IDL_AUTODAMAGE] + 5),
            (std::vector<int>{0, 1, 2, 11, -1}));
  EXPECT_EQ(checkedLines(a_OTADFlags), (std::vector<int>{DONE_THIS_ROUND}));
  EXPECT_STREQ(a_OTADDescription->value(), "") << "a free entry's message starts empty";
  EXPECT_STREQ(a_OTADRounds->value(), "0");
  EXPECT_STREQ(a_OTADRoundsDone->value(), "0");

  // The initiator is one line; the receivers several.
  clickLine(a_OTADInitiateList, 1);
  clickLine(a_OTADInitiateList, 4);
  EXPECT_EQ(checkedLines(a_OTADInitiateList), (std::vector<int>{4}));
  clickLine(a_OTADReceiveList, 1);
  clickLine(a_OTADReceiveList, 3);
  typeInto(a_OTADDescription, "Acid Arrow from the Orc's shaman, who laughs");
  typeInto(a_OTADDamage, "2d4 and a long tail of text beyond the field");
  typeInto(a_OTADRounds, "3");
  typeInto(a_OTADRoundsDone, "1");
  clickLine(a_OTADFlags, REROLL);
  press(a_OTADAccept);

  EXPECT_TRUE(idle());
  const VORNdamage &d = config.auto_damage[3];
  EXPECT_STREQ(d.c_description, "Acid Arrow from the Orc's shama");
  EXPECT_STREQ(d.c_damage, "2d4 and a long tail of text bey");
  EXPECT_EQ(d.i_initiatorID, 11);
  EXPECT_EQ(d.i_whom[0], 2);  // visited from the last line up
  EXPECT_EQ(d.i_whom[1], 0);
  EXPECT_EQ(d.i_whom[2], -1);
  EXPECT_EQ(d.i_noRounds, 3);
  EXPECT_EQ(d.i_doneRounds, 1);
  EXPECT_EQ(d.i_type, 0);
  EXPECT_FALSE(d.flags.f_flag1);
  EXPECT_TRUE(d.flags.f_flag2);
  EXPECT_TRUE(d.flags.f_flag3);
  EXPECT_STREQ(a_OTADList->text(4), "Acid Arrow from the Orc's shama");

  // Opening it again shows it; a used entry does not get "Done this Round"
  // offered.
  config.auto_damage[3].flags.f_flag2 = 0;
  doAutoDamageAction(AD_REFRESH);
  clickLine(a_OTADList, 4);
  EXPECT_EQ(checkedLines(a_OTADInitiateList), (std::vector<int>{4}));
  EXPECT_EQ(checkedLines(a_OTADReceiveList), (std::vector<int>{1, 3}));
  EXPECT_EQ(checkedLines(a_OTADFlags), (std::vector<int>{REROLL}));
  EXPECT_STREQ(a_OTADDamage->value(), "2d4 and a long tail of text bey");
  clickLine(a_OTADInitiateList, 4);  // a click on the checked line keeps it
  EXPECT_EQ(checkedLines(a_OTADInitiateList), (std::vector<int>{4}));
  press(a_OTADCancel);

  // An initiator no longer listed has no line: none checked keeps it.
  config.auto_damage[3].i_initiatorID = 12;
  clickLine(a_OTADList, 4);
  EXPECT_TRUE(checkedLines(a_OTADInitiateList).empty());
  press(a_OTADAccept);
  EXPECT_EQ(config.auto_damage[3].i_initiatorID, 12);
  // "Cancel" stores nothing.
  clickLine(a_OTADList, 4);
  typeInto(a_OTADRounds, "9");
  press(a_OTADCancel);
  EXPECT_TRUE(idle());
  EXPECT_EQ(config.auto_damage[3].i_noRounds, 3);
}

// An entry strikes as many times as it has rounds, on the initiative too:
// nobody is told to add one.
TEST_F(AutoDamage, CheckingDoOnTheirInitiativeNeedsNoReminder) {
  clickLine(a_OTADList, 1);
  alertMessage->value("");
  clickLine(a_OTADFlags, REROLL);
  clickLine(a_OTADFlags, ON_INITIATIVE);
  clickLine(a_OTADFlags, REROLL);
  EXPECT_STREQ(alertMessage->value(), "");
  EXPECT_EQ(checkedLines(a_OTADFlags), (std::vector<int>{ON_INITIATIVE, DONE_THIS_ROUND}));
  press(a_OTADCancel);
}

// "2" for 3 rounds made through the tab with its defaults ("Done this
// Round" ticked) strikes three times, from the next round on; without
// "Done this Round" it strikes at this round's end as well, N times in all.
TEST_F(AutoDamage, AnEntryOfNRoundsMadeThroughTheTabStrikesNTimes) {
  struct Case {
    const char *what;
    const char *rounds;
    bool doneThisRound;
    std::vector<int> orc;  // after each end of round
  } cases[] = {
      {"3 rounds, the defaults", "3", true, {40, 38, 36, 34, 34}},
      {"3 rounds, from this round", "3", false, {38, 36, 34, 34, 34}},
      {"1 round, the defaults", "1", true, {40, 38, 38}},
      {"1 round, from this round", "1", false, {38, 38}},
  };
  for (const Case &c : cases) {
    players[11].i_hp[HP_CUR] = 40;
    freeAutoDamage(0);
    doAutoDamageAction(AD_REFRESH);
    clickLine(a_OTADList, 1);
    clickLine(a_OTADReceiveList, 4);  // the Orc
    typeInto(a_OTADDescription, "Acid");
    typeInto(a_OTADDamage, "2");
    typeInto(a_OTADRounds, c.rounds);
    if (!c.doneThisRound) clickLine(a_OTADFlags, DONE_THIS_ROUND);
    press(a_OTADAccept);
    size_t strikes = autoDamageLog().size();
    for (size_t r = 0; r < c.orc.size(); r++) {
      const VORNdamage &d = config.auto_damage[0];
      if (d.i_noRounds == 1 && !d.flags.f_flag2) answerEndOfRound(true);  // its last strike: it runs out
      pressEndOfRound();
      EXPECT_EQ(players[11].i_hp[HP_CUR], c.orc[r]) << c.what << ", end of round " << r + 1;
    }
    EXPECT_STREQ(config.auto_damage[0].c_description, "-- empty slot 0") << c.what;
    EXPECT_EQ(autoDamageLog().size() - strikes, static_cast<size_t>(atoi(c.rounds))) << c.what;
  }
}

TEST_F(AutoDamage, EachReceiverGetsItsOwnRollAtTheEndOfRound) {
  entry(0, "Burning oil", "1d6", 3, {11, 0, 1});
  config.auto_damage[0].i_initiatorID = 1;
  init16At(20240611);
  Rng rng = saveRng();
  int rolls[3];
  for (int &r : rolls) r = parseDice("1d6");
  restoreRng(rng);

  pressEndOfRound();
  // Creatures are visited in slot order: Ann, Bob, then the Orc.
  EXPECT_EQ(players[0].i_hp[HP_CUR], 30 - rolls[0]);
  EXPECT_EQ(players[1].i_hp[HP_CUR], 30 - rolls[1]);
  EXPECT_EQ(players[11].i_hp[HP_CUR], 40 - rolls[2]);
  char expected[3][80];
  snprintf(expected[0], 80, "AutoDamage: 1 - Bob -> 0 - Ann (HP:%d) Cur:%d", rolls[0], 30 - rolls[0]);
  snprintf(expected[1], 80, "AutoDamage: 1 - Bob -> 1 - Bob (HP:%d) Cur:%d", rolls[1], 30 - rolls[1]);
  snprintf(expected[2], 80, "AutoDamage: 1 - Bob -> B - Orc (HP:%d) Cur:%d", rolls[2], 40 - rolls[2]);
  EXPECT_EQ(autoDamageLog(), (Lines{expected[0], expected[1], expected[2]}));
  EXPECT_EQ(config.auto_damage[0].i_noRounds, 2);
  EXPECT_EQ(config.auto_damage[0].i_doneRounds, 1);
}

TEST_F(AutoDamage, PreRolledAmountsOneAnEndOfRoundThenExpiry) {
  entry(2, "Poison", "5 3 8", 4, {11});
  const int hp[3] = {35, 32, 24};
  for (int r = 0; r < 3; r++) {
    pressEndOfRound();
    EXPECT_EQ(players[11].i_hp[HP_CUR], hp[r]) << "end of round " << r + 1;
  }
  // The fourth round strikes too, with the first piece again, and the entry
  // runs out.
  answerEndOfRound(true);
  pressEndOfRound();
  ASSERT_EQ(eorAnswers().shown, 1);
  EXPECT_EQ(section(eorAnswers().listed[0], AUTODAMAGES_EXPIRED), (Lines{"Poison"}));
  EXPECT_EQ(players[11].i_hp[HP_CUR], 19);
  EXPECT_EQ(autoDamageLog(), (Lines{"AutoDamage:  -> B - Orc (HP:5) Cur:35", "AutoDamage:  -> B - Orc (HP:3) Cur:32",
                                    "AutoDamage:  -> B - Orc (HP:8) Cur:24", "AutoDamage:  -> B - Orc (HP:5) Cur:19"}));
  const VORNdamage &d = config.auto_damage[2];
  EXPECT_STREQ(d.c_description, "-- empty slot 2");
  EXPECT_EQ(d.i_whom[0], -1);
  EXPECT_EQ(d.i_initiatorID, -1);
  EXPECT_EQ(d.i_noRounds, 0);
  EXPECT_EQ(d.i_doneRounds, 0);
  EXPECT_STREQ(d.c_damage, "");
  EXPECT_STREQ(a_OTADList->text(3), "-- empty slot 2");
}

TEST_F(AutoDamage, HealingStopsAtTheMaximumAndOneRoundStrikesOnce) {
  players[0].i_hp[HP_CUR] = 29;
  entry(0, "Regeneration", "-2", 5, {0, 1});
  entry(1, "Spark", "4", 1, {1});
  answerEndOfRound(true);
  pressEndOfRound();
  EXPECT_EQ(players[0].i_hp[HP_CUR], 30);
  EXPECT_EQ(players[1].i_hp[HP_CUR], 26);
  ASSERT_EQ(eorAnswers().shown, 1);
  EXPECT_EQ(section(eorAnswers().listed[0], AUTODAMAGES_EXPIRED), (Lines{"Spark"}));
  EXPECT_EQ(autoDamageLog(), (Lines{"AutoDamage:  -> 0 - Ann (HP:-2) Cur:30", "AutoDamage:  -> 1 - Bob (HP:-2) Cur:30",
                                    "AutoDamage:  -> 1 - Bob (HP:4) Cur:26"}));
}

// "Done this Round" skips this round's end without taking a round.
TEST_F(AutoDamage, DoneThisRoundSkipsOneEndOfRoundAndKeepsItsRounds) {
  VORNdamage &d = entry(0, "Flask", "6", 3, {0});
  d.flags.f_flag2 = -1;
  pressEndOfRound();
  EXPECT_EQ(players[0].i_hp[HP_CUR], 30);
  EXPECT_FALSE(d.flags.f_flag2);
  EXPECT_EQ(d.i_noRounds, 3);
  pressEndOfRound();
  EXPECT_EQ(players[0].i_hp[HP_CUR], 24);
  pressEndOfRound();
  EXPECT_EQ(players[0].i_hp[HP_CUR], 18);
  answerEndOfRound(true);
  pressEndOfRound();
  EXPECT_EQ(players[0].i_hp[HP_CUR], 12);
  EXPECT_STREQ(d.c_description, "-- empty slot 0");
}

TEST_F(AutoDamage, OnTheInitiativeOneRollServesEveryReceiverUnlessRerolled) {
  VORNdamage &d = entry(0, "Fire", "1d100", 2, {0, 1, 11, 12, 77});  // 12 and 77 are no receivers to harm
  d.i_initiatorID = 11;
  init16At(77);
  Rng rng = saveRng();
  int shared = parseDice("1d100");
  restoreRng(rng);
  calcAutoDamage(0, -1);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 30 - shared);
  EXPECT_EQ(players[1].i_hp[HP_CUR], 30 - shared);
  EXPECT_EQ(players[11].i_hp[HP_CUR], 40 - shared);
  EXPECT_EQ(players[12].i_hp[HP_CUR], 0 - shared);  // named, no maximum: on initiative all receivers are hit

  // Rolled again for each receiver, in the order of the receivers.
  for (int s : {0, 1, 11}) players[s].i_hp[HP_MAX] = players[s].i_hp[HP_CUR] = 1000;
  d.flags.f_flag3 = -1;
  rng = saveRng();
  int rolls[3];
  for (int &r : rolls) r = parseDice("1d100");
  restoreRng(rng);
  calcAutoDamage(0, -1);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 1000 - rolls[0]);
  EXPECT_EQ(players[1].i_hp[HP_CUR], 1000 - rolls[1]);
  EXPECT_EQ(players[11].i_hp[HP_CUR], 1000 - rolls[2]);

  // One receiver only, and nothing when done this round or out of rounds.
  for (int s : {0, 1, 11}) players[s].i_hp[HP_CUR] = 20;
  calcAutoDamage(0, 1);
  EXPECT_LT(players[1].i_hp[HP_CUR], 20);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 20);
  d.flags.f_flag2 = -1;
  calcAutoDamage(0, -1);
  d.flags.f_flag2 = 0;
  d.i_noRounds = 0;
  calcAutoDamage(0, -1);
  calcAutoDamage(-1, -1);
  calcAutoDamage(10, -1);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 20);
}

TEST_F(AutoDamage, ThePieceOfTheDamageTextNeverReadsPastIt) {
  struct Case {
    const char *text;
    int done;
    const char *piece;
  } cases[] = {
      {"5 3 8", 0, "5"}, {"5 3 8", 1, "5"},  {"5 3 8", 2, "3"}, {"5 3 8", 3, "8"},
      {"5 3 8", 4, "5"}, {"5 3 8", 999, "5"}, {"5 3 8", -3, "5"}, {"", 2, ""},
      {"1d6+1", 5, "1d6+1"}, {"  2  4 ", 2, "4"},
  };
  for (const Case &c : cases) {
    char field[32];
    copyText(field, c.text);
    EXPECT_EQ(autoDamagePiece(field, c.done), c.piece) << c.text << " / " << c.done;
  }
  // A text filling its whole field without an end, as a file may hold it.
  char full[32];
  memset(full, '7', sizeof full);
  EXPECT_EQ(autoDamagePiece(full, 3), std::string(31, '7'));
  memcpy(full, "1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7", 32);
  EXPECT_EQ(autoDamagePiece(full, 16), "7");
  EXPECT_EQ(autoDamagePiece(full, 17), "1");

  VORNdamage &d = entry(0, "Long", "", 2, {0});
  memset(d.c_description, 'D', sizeof d.c_description);
  memset(d.c_damage, '1', sizeof d.c_damage);
  d.i_doneRounds = 40;
  calcAutoDamage(0, -1);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 30 - parseDice(std::string(31, '1').c_str()));
  doAutoDamageAction(AD_REFRESH);
  EXPECT_EQ(std::string(a_OTADList->text(1)), std::string(31, 'D'));
  clickLine(a_OTADList, 1);
  EXPECT_EQ(std::string(a_OTADDamage->value()), std::string(31, '1'));
  press(a_OTADCancel);
}

TEST_F(AutoDamage, FollowingItsInitiatorOnTheCombatTab) {
  // Created on Ann's turn in a free slot: "Done this Round" is left
  // checked, so it strikes on her turns of the next three rounds.
  VORNdamage &d = entry(0, "Flaming sphere", "4 6", 3, {11});
  d.i_initiatorID = 0;
  d.flags.f_flag1 = -1;
  d.flags.f_flag2 = -1;
  // Another that follows Bob, who never acts: it strikes at the ends of
  // round, twice.
  VORNdamage &e = entry(1, "Acid", "3", 2, {1});
  e.i_initiatorID = 1;
  e.flags.f_flag1 = -1;

  int *order = config.i_idList[IDL_INITIATORS];
  auto annActs = [&]() {
    for (int i = 0; i < 52; i++) order[i] = -1;
    order[0] = 0;
    reloadNames(RN_INITIATORS);
    selectLine(a_CBInitiators, 1);
    selectLine(a_CBActionType, 1);  // "Melee Attack"
    press(a_CTCancel);
  };
  const int orc[4] = {40, 36, 30, 26};  // pieces "4", "6", then the first again
  for (int r = 0; r < 4; r++) {
    annActs();
    EXPECT_EQ(players[11].i_hp[HP_CUR], orc[r]) << "round " << r + 1;
    EXPECT_TRUE(d.flags.f_flag2);
    if (r == 1 || r == 3) answerEndOfRound(true);  // Acid, then the sphere, run out
    pressEndOfRound();
    EXPECT_EQ(players[11].i_hp[HP_CUR], orc[r]) << "not again at the end of round " << r + 1;
    if (r < 3) {
      EXPECT_FALSE(d.flags.f_flag2);
    }
  }
  EXPECT_STREQ(d.c_description, "-- empty slot 0");
  ASSERT_EQ(eorAnswers().shown, 2);
  EXPECT_EQ(section(eorAnswers().listed[0], AUTODAMAGES_EXPIRED), (Lines{"Acid"}));
  EXPECT_EQ(section(eorAnswers().listed[1], AUTODAMAGES_EXPIRED), (Lines{"Flaming sphere"}));
  EXPECT_EQ(players[1].i_hp[HP_CUR], 24);  // at the first two ends of round
}
