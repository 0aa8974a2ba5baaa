// Other combat actions: healing and stabilising the checked receivers, the
// heal's cap and floors, the one spell slot of a heal, a heal without a
// receiver, the skill check's pre-rolled d20, the turning attempt, and inputs
// that hold anything.
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "combat/attack.h"
#include "combat/combattab.h"
#include "combat/otheractions.h"
#include "records/vornfiles.h"
#include "tests/combatutil.h"

namespace {
using Lines = std::vector<std::string>;

// An alert counts as shown only while its window exists and is visible, so alertText gives "" when
// nothing came up and a test can compare against an empty string.
bool alertShown() { return alertWindow && alertWindow->shown(); }
std::string alertText() { return alertShown() ? alertMessage->value() : ""; }
}  // namespace

// Ann (slot 0) is unhurt at 20 of 20 and has spell slots, while Bob, Cid and Orc (slots 1, 3, 10)
// stand at 2 of 20, so any heal shows as a rise from 2.
class OtherActions : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    VORNplayer &ann = makeCreature(0, "Ann", 20, 20);
    giveSpellSlots(ann, 4, 3);
    makeCreature(1, "Bob", 20, 2);
    makeCreature(3, "Cid", 20, 2);
    makeCreature(10, "Orc", 20, 2);
    setOrder({0, 1, 3, 10});
  }

  // Ann's action; her target lines are Orc, Ann, Bob, Cid.
  void prepare(int type) {
    // Going back to choosing an initiator first lets the case loops call prepare again after an
    // earlier accept or refusal left the tab somewhere else.
    setCombatDisplay(CD_CHOOSE_INITIATOR);
    chooseInitiator(0);
    chooseAction(type);
  }
  // targetLineOf gives the browser's line for a creature slot; the map in config.i_idList is
  // indexed from 0, one below that line.
  void tick(int slot) { clickLine(a_CTOtherActions, targetLineOf(slot)); }
  // Tests take the log length before an accept, then compare only the text appended after it.
  size_t logSize() { return logText(dir).size(); }
  std::string logSince(size_t from) { return logText(dir).substr(from); }
};

TEST_F(OtherActions, AHealRollsForEveryReceiverLogsTheLastListedFirstAndTakesOneSlot) {
  prepare(ACT_HEAL);
  for (int s : {0, 1, 3}) tick(s);
  typeInto(a_CTOtherHealHP, "2d4+4");
  // Three rolls, from the last line up: Cid's, Bob's, Ann's.
  int rolls[3];
  // Distinct rolls are needed because equal rolls would let a heal applied in the wrong order
  // still pass the checks below.
  ASSERT_TRUE(seedForDifferentRolls("2d4+4", rolls));
  size_t from = logSize();
  press(a_CTAcceptOtherAction);

  // Cid's line is last, so he takes the first roll; for example, a roll of 7 lifts him from 2 to
  // 9, well under the cap of 20.
  EXPECT_EQ(players[3].i_hp[HP_CUR], 2 + rolls[0]);
  EXPECT_EQ(players[1].i_hp[HP_CUR], 2 + rolls[1]);
  // Ann's roll is still made and logged, but her 20 of 20 cannot rise.
  EXPECT_EQ(players[0].i_hp[HP_CUR], 20) << "Ann was unhurt: capped at her maximum";
  EXPECT_EQ(players[10].i_hp[HP_CUR], 2) << "not checked";
  char expected[400];
  snprintf(expected, sizeof expected,
           "Heal: 0 - Ann -> 3 - Cid (HP:%d Bd:0 St:0 In:0 Sb:1) Cur:%d\n"
           "Heal: 0 - Ann -> 1 - Bob (HP:%d Bd:0 St:0 In:0 Sb:1) Cur:%d\n"
           "Heal: 0 - Ann -> 0 - Ann (HP:%d Bd:0 St:0 In:0 Sb:1) Cur:20\n",
           rolls[0], 2 + rolls[0], rolls[1], 2 + rolls[1], rolls[2]);
  // Each log line gives the rolled amount as HP and the resulting current hit points as Cur.
  EXPECT_EQ(logSince(from), expected);
  EXPECT_EQ(config.i_actionRecvID, 0) << "the receiver visited last";

  // With the options as prepared: every receiver stabilised, one level-1
  // slot for the whole heal.
  for (int s : {0, 1, 3}) EXPECT_NE(players[s].flags.f_isStabilised, 0) << "slot " << s;
  EXPECT_EQ(players[10].flags.f_isStabilised, 0);
  // Three receivers take one level-1 slot, 3 down to 2, and the level-0 count of 3 is untouched.
  EXPECT_EQ(getSpellCur(players[0].spellsAvailable, 1), 2);
  EXPECT_EQ(getSpellCur(players[0].spellsAvailable, 0), 3);

  // Counted, and back to choosing an initiator with the new state shown.
  EXPECT_EQ(players[0].i_doneAttacks, 1);
  EXPECT_TRUE(a_CBInitiators->active_r());
  EXPECT_FALSE(a_CTActions->active_r());
  EXPECT_EQ(browserLines(a_CBInitiators)[0], "@B88@.0 - Ann (20=100% 1:1)");
}

TEST_F(OtherActions, AHealIsCappedAtTheFullMaximumAndConditionsStopAtZero) {
  struct Case {
    const char *what;
    int cur, temp, hpAdjustment;
    const char *heal;
    int bleeding, stun, inactive;           // before
    const char *lessBleeding, *lessStun, *lessInactive;
    bool stabilise;
    int hp, bleedingAfter, stunAfter, inactiveAfter;
  } cases[] = {
      {"temporary hit points do not raise the cap", 5, 5, 0, "30", 0, 0, 0, "", "", "", true, 20, 0, 0, 0},
      {"the bare maximum without them", 5, 0, 0, "30", 0, 0, 0, "", "", "", true, 20, 0, 0, 0},
      {"nor does a hit-point adjustment", 5, 0, 4, "30", 0, 0, 0, "", "", "", true, 20, 0, 0, 0},
      {"below the cap nothing is cut", 5, 0, 0, "7", 0, 0, 0, "", "", "", true, 12, 0, 0, 0},
      {"above the maximum already: not lowered", 25, 0, 0, "5", 0, 0, 0, "", "", "", true, 25, 0, 0, 0},
      {"bleeding 3 less 5 is 0, not -2", 5, 0, 0, "0", 3, 2, 1, "5", "1", "4", false, 5, 0, 1, 0},
      {"a negative heal lowers nothing", 5, 0, 0, "-3", 4, 0, 0, "1", "", "", false, 5, 3, 0, 0},
  };
  VORNplayer &cid = players[3];
  for (const Case &c : cases) {
    cid.i_hp[HP_CUR] = c.cur;
    cid.i_hp[HP_TMP] = c.temp;
    cid.i_bleeding = c.bleeding;
    cid.i_stun = c.stun;
    cid.i_inactive = c.inactive;
    cid.flags.f_isStabilised = 0;
    // Clearing the first action modifier stops the previous case's hit-point adjustment from
    // carrying into this one.
    memset(&config.action_mods[0], 0, sizeof config.action_mods[0]);
    if (c.hpAdjustment) makeAdjustment(0, "Aid", 3, {3}, c.hpAdjustment, 6);
    // Current hit points are set again after the adjustment, so each case starts from its own
    // figure whatever makeAdjustment changed.
    cid.i_hp[HP_CUR] = c.cur;
    prepare(ACT_HEAL);
    tick(3);
    // Stabilising is ticked by default, so clicking its line unticks it.
    if (!c.stabilise) clickLine(a_CTOtherFlags, OTHER_STABILIZE);
    typeInto(a_CTOtherHealHP, c.heal);
    typeInto(a_CTOtherHealBleeding, c.lessBleeding);
    typeInto(a_CTOtherHealStun, c.lessStun);
    typeInto(a_CTOtherHealInactive, c.lessInactive);
    size_t from = logSize();
    press(a_CTAcceptOtherAction);
    // Worked cases: 5 healed 7 gives 12; 5 healed 30 stops at 20; 25 healed 5 stays at 25;
    // bleeding 3 less 5 gives 0, stun 2 less 1 gives 1, and inactive 1 less 4 gives 0.
    EXPECT_EQ(cid.i_hp[HP_CUR], c.hp) << c.what;
    EXPECT_EQ(cid.i_bleeding, c.bleedingAfter) << c.what;
    EXPECT_EQ(cid.i_stun, c.stunAfter) << c.what;
    EXPECT_EQ(cid.i_inactive, c.inactiveAfter) << c.what;
    EXPECT_EQ(cid.flags.f_isStabilised != 0, c.stabilise) << c.what;
    // The log gives the numbers entered, not what they came to.
    char line[200];
    // The expected line runs the typed texts through readInt, so a heal of "30" logs HP:30 even
    // though Cid rose by only 15.
    snprintf(line, sizeof line, "Heal: 0 - Ann -> 3 - Cid (HP:%d Bd:%d St:%d In:%d Sb:%d) Cur:%d\n",
             readInt(c.heal), readInt(c.lessBleeding), readInt(c.lessStun), readInt(c.lessInactive),
             c.stabilise ? 1 : 0, c.hp);
    EXPECT_EQ(logSince(from), line) << c.what;
  }
}

TEST_F(OtherActions, RemoveFromSpellSlotTakesOneSlotOfTheLevelAndStopsAtMinusEight) {
  VORNplayer &ann = players[0];
  struct Case {
    const char *what;
    int level, before;
    bool remove;
    int after;
  } cases[] = {
      {"four receivers, one level-1 slot", 1, 3, true, 2},
      {"the level of the counter", 3, 3, true, 2},
      {"no floor at 0", 2, 0, true, -1},
      {"-8 stays -8 instead of wrapping round to 7", 2, -8, true, -8},
      {"unticked: no slot", 1, 3, false, 3},
  };
  for (const Case &c : cases) {
    // Each case sets only the current count of its own level; the maximum stays as the fixture
    // gave it.
    setSpellCur(ann.spellsAvailable, c.level, c.before);
    prepare(ACT_HEAL);
    // All four lines are ticked, Orc included, to show that the count of receivers does not change
    // the single slot taken.
    for (int s : {10, 0, 1, 3}) tick(s);
    a_CTOtherSpellLevel->value(c.level);
    // Removing a slot is ticked by default, so this click turns it off.
    if (!c.remove) clickLine(a_CTOtherFlags, OTHER_REMOVE_SLOT);
    typeInto(a_CTOtherHealHP, "1");
    press(a_CTAcceptOtherAction);
    EXPECT_EQ(getSpellCur(ann.spellsAvailable, c.level), c.after) << c.what;
    // The maximum must still read 3, which shows that writing the current count did not spill into
    // it.
    EXPECT_EQ(getSpellMax(ann.spellsAvailable, c.level), 3) << c.what << ": the maximum shares the byte";
  }
}

TEST_F(OtherActions, AHealWithoutAReceiverAsksForOneAndIsNotCounted) {
  prepare(ACT_HEAL);
  typeInto(a_CTOtherHealHP, "5");
  size_t from = logSize();
  press(a_CTAcceptOtherAction);
  EXPECT_EQ(alertText(), "Please select a person who is effected by this action !!!!");
  // The refused accept must leave everything as it was: no count, the level-1 slot still at 3 and
  // nothing logged.
  EXPECT_EQ(players[0].i_doneAttacks, 0) << "refused: not one of Ann's actions";
  EXPECT_EQ(getSpellCur(players[0].spellsAvailable, 1), 3);
  EXPECT_EQ(logSince(from), "");
  // The tab stays as it was: tick a receiver and accept again.
  EXPECT_TRUE(a_CTOther->active_r());
  EXPECT_STREQ(a_CTOtherHealHP->value(), "5");
  tick(3);
  press(a_CTAcceptOtherAction);
  // The retry uses the kept text "5": Cid goes from 2 to 7.
  EXPECT_EQ(players[3].i_hp[HP_CUR], 7);
  EXPECT_EQ(players[0].i_doneAttacks, 1);
}

TEST_F(OtherActions, AHealOnAReceiverNoLongerInPlayChangesNothing) {
  prepare(ACT_HEAL);
  tick(1);
  tick(3);
  typeInto(a_CTOtherHealHP, "5");
  // Cid is zeroed after being ticked, so his line now points at a record that is out of play.
  memset(&players[3], 0, sizeof players[3]);
  VORNplayer before[MAX_PLAYERS];
  memcpy(before, players, sizeof players);
  size_t from = logSize();
  press(a_CTAcceptOtherAction);
  EXPECT_EQ(alertText(), "The defender is no longer in play");
  // A byte comparison of every record shows that Bob, ticked as well, was not healed and that
  // Ann's count did not move.
  EXPECT_EQ(memcmp(before, players, sizeof players), 0) << "Bob not healed, Ann's action not counted";
  EXPECT_EQ(logSince(from), "");
  EXPECT_TRUE(a_CTOther->active_r()) << "the tab stays for the game master to untick the line";
}

TEST_F(OtherActions, ASkillCheckUsesUpTheLastPreRolledD20) {
  struct Case {
    std::vector<int> before, after;  // all nine entries
  } cases[] = {
      {{12, 7, 0, 0, 0, 0, 0, 0, 0}, {12, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{3, 4, 5, 6, 7, 8, 9, 10, 11}, {3, 4, 5, 6, 7, 8, 9, 0, 11}},  // from the eighth down; the ninth is left
      {{5, -2, 0, 0, 0, 0, 0, 0, 0}, {0, -2, 0, 0, 0, 0, 0, 0, 0}},
      {{0, 0, 0, 0, 0, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 4}},
  };
  VORNplayer &ann = players[0];
  for (const Case &c : cases) {
    for (int i = 0; i < 9; i++) ann.i_d20Rolls[i] = c.before[i];
    // The done count is reset for each case because each one expects exactly 1 afterwards.
    ann.i_doneAttacks = 0;
    prepare(ACT_SKILL_CHECK);
    size_t from = logSize();
    press(a_CTAcceptOtherAction);
    // In the cases, the last positive value among the first eight entries becomes 0: 7 in the
    // first case, the eighth entry's 10 in the second, and the 5 in the third, where the -2 is
    // passed over. When only the ninth entry is set, nothing changes.
    EXPECT_EQ(std::vector<int>(ann.i_d20Rolls, ann.i_d20Rolls + 9), c.after) << "from " << c.before[0];
    EXPECT_EQ(logSince(from), "Skill Check: 0 - Ann\n");
    EXPECT_EQ(ann.i_doneAttacks, 1);
    EXPECT_TRUE(a_CBInitiators->active_r());
  }
}

TEST_F(OtherActions, ATurningAttemptShowsTheTableAndIsOnlyLogged) {
  prepare(ACT_TUNING);
  // The whole table, line by line, with its two headings in bold.
  EXPECT_EQ(browserLines(a_CTOtherMessages), (Lines(std::begin(tuningLines), std::end(tuningLines))));
  // FLTK browser lines count from 1, and the two headings carry the bold prefix "@b".
  ASSERT_EQ(a_CTOtherMessages->size(), 17);
  EXPECT_STREQ(a_CTOtherMessages->text(2), "@bRoll 1d20 + Cha mod; table below shows highest HD you can turn");
  EXPECT_STREQ(a_CTOtherMessages->text(12), "@bRoll 2d6 + Cleric level + Cha mod, gives number of HD turned/rebuked");
  tick(10);
  std::vector<VORNplayer> before(players, players + NUM_CREATURES);
  size_t from = logSize();
  press(a_CTAcceptOtherAction);
  EXPECT_EQ(logSince(from), "Turning Attempt: 0 - Ann\n");
  EXPECT_EQ(players[0].i_doneAttacks, 1);
  // Only Ann's done count should differ, so it is patched into the copy before the byte comparison
  // of every slot.
  before[0].i_doneAttacks = 1;
  for (int s = 0; s < NUM_CREATURES; s++)
    EXPECT_EQ(memcmp(&before[s], &players[s], sizeof(VORNplayer)), 0) << "slot " << s << " changed";
  EXPECT_TRUE(a_CBInitiators->active_r());
  EXPECT_FALSE(a_CTActions->active_r());
}

TEST_F(OtherActions, NothingTypedOrStoredCanBreakAHeal) {
  const char *texts[] = {"", "abc", "99999999999", "-99999999999", "2147483647", "-2147483648", "@B88@.x", "%s%n",
                         "999d999"};
  VORNplayer &cid = players[3];
  for (const char *t : texts) {
    players[0].i_doneAttacks = 0;
    prepare(ACT_HEAL);
    tick(3);
    // All four fields get the same text, so an empty, non-numeric, overlong or format-like entry
    // reaches each reader.
    for (Fl_Input *in : {a_CTOtherHealHP, a_CTOtherHealBleeding, a_CTOtherHealStun, a_CTOtherHealInactive})
      typeInto(in, t);
    press(a_CTAcceptOtherAction);
    EXPECT_EQ(players[0].i_doneAttacks, 1) << "typed " << t;
    EXPECT_LE(cid.i_hp[HP_CUR], 20) << "typed " << t;
    EXPECT_GE(cid.i_bleeding, 0) << "typed " << t;
  }

  // Huge figures saturate instead of wrapping round.
  cid.i_hp[HP_CUR] = INT_MIN + 3;
  cid.i_bleeding = INT_MAX - 1;
  prepare(ACT_HEAL);
  tick(3);
  typeInto(a_CTOtherHealHP, "-2000000000");
  typeInto(a_CTOtherHealBleeding, "-5");
  press(a_CTAcceptOtherAction);
  EXPECT_EQ(cid.i_hp[HP_CUR], INT_MIN + 3) << "a negative heal lowers nothing";
  EXPECT_EQ(cid.i_bleeding, INT_MAX);


  // A level set from code outside the counter's range stays within 0-7; a
  // map entry that names no creature is passed over.
  cid.i_hp[HP_CUR] = 2;
  prepare(ACT_HEAL);
  tick(1);
  tick(3);
  // Bob's map entry is overwritten with a slot number that names no creature, so his tick is
  // passed over: Bob stays at 2 while Cid goes from 2 to 5.
  config.i_idList[IDL_TARGETS][targetLineOf(1) - 1] = -77;
  // The counter is forced to 40 from code; the slot then comes off level 7, which reads -1
  // afterwards.
  a_CTOtherSpellLevel->value(40);
  typeInto(a_CTOtherHealHP, "3");
  press(a_CTAcceptOtherAction);
  EXPECT_EQ(cid.i_hp[HP_CUR], 5);
  EXPECT_EQ(players[1].i_hp[HP_CUR], 2);
  EXPECT_EQ(getSpellCur(players[0].spellsAvailable, 7), -1);

  // An action type that names no other action is counted and does no more.
  players[0].i_doneAttacks = 0;
  prepare(ACT_HEAL);
  // The action type is overwritten after prepare, so the accept sees a value that names none of
  // the other actions.
  config.i_actionSelected = 55;
  press(a_CTAcceptOtherAction);
  EXPECT_EQ(players[0].i_doneAttacks, 1);
  EXPECT_TRUE(a_CBInitiators->active_r());
}
