// The combat tab: its states, choosing the initiator, the action type, the
// weapon and the defender, the details, and what happens on a creature's
// initiative (bleeding, adjustments that end on its turn, automatic damage,
// the attack remembered from last round).
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Tile.H>

#include <cstdio>
#include <string>
#include <vector>

#include "combat/combattab.h"
#include "records/vornfiles.h"
#include "tests/combatutil.h"
#include "ui/textbuffers.h"
#include "ui/windows.h"

namespace {
using Lines = std::vector<std::string>;

// Fl_Text_Buffer::text() returns a malloc'd copy, so the text is moved into a std::string and the
// copy is freed here; callers can then compare plain strings without leaking.
std::string bufferText(Fl_Text_Buffer *b) {
  char *t = b->text();
  std::string s = t;
  free(t);
  return s;
}

// Pairs a widget with the spelling of its variable, so that a failed activity check names the
// widget in its message.
struct Activity {
  Fl_Widget *w;
  const char *name;
};
// The #x stringizes the argument, so W(a_CTMelee) gives {widget, "a_CTMelee"}. The cast lets
// pointers to any widget subclass share one initializer list.
#define W(x) {(Fl_Widget *)x, #x}

// Uses active_r(), which is true only when the widget and every parent group are active. A widget
// inside an inactive sub-tab therefore counts as inactive even if it was never deactivated itself.
// The state text is appended to each failure.
void expectActive(std::initializer_list<Activity> on, std::initializer_list<Activity> off, const char *state) {
  for (const Activity &a : on) EXPECT_TRUE(a.w->active_r()) << a.name << " should be active " << state;
  for (const Activity &a : off) EXPECT_FALSE(a.w->active_r()) << a.name << " should be inactive " << state;
}
}  // namespace

class CombatTab : public VornTest {
 protected:
  // Every test starts from four creatures in slots 0, 3, 10 and 11, with the initiative order Orc,
  // Ann, Cid, Imp. Browser line positions in the tests below follow that order.
  void SetUp() override {
    VornTest::SetUp();
    startUp();
    config.flags.f_logfile = -1;
    // Only Ann is given a speed of her own; the Imp's details later show "Speed: 0".
    makeCreature(0, "Ann", 20, 20).i_speed = 30;
    makeCreature(3, "Cid", 12, 12);
    makeCreature(10, "Orc", 10, 10);
    makeCreature(11, "Imp", 8, 8);
    setOrder({10, 0, 3, 11});
  }
};

TEST_F(CombatTab, StatesActivateTheirWidgets) {
  setCombatDisplay(CD_CHOOSE_INITIATOR);
  expectActive({W(a_CBInitiators), W(a_CTEndOfRound), W(a_CTHelp), W(aCB_MoreDetails)},
               {W(a_CBActionType), W(a_CTActions), W(a_CTCancel)}, "when choosing an initiator");
  // The action type browser lists eleven action types while an initiator is still being chosen.
  EXPECT_EQ(a_CBActionType->size(), 11);

  chooseInitiator(0);
  expectActive({W(a_CBInitiators), W(a_CBActionType), W(a_CTEndOfRound)}, {W(a_CTActions), W(a_CTCancel)},
               "when choosing an action");
  // Browser lines are 1-based in FLTK, but the vector from browserLines is 0-based, so [0] is the
  // first action type.
  EXPECT_EQ(browserLines(a_CBActionType)[0], "Melee Attack");

  chooseAction(ACT_MELEE);
  expectActive({W(a_CTActions), W(a_CTMelee), W(a_CTCancel), W(a_CTEndOfRound), W(a_CTthisAttack), W(a_CTCalc1)},
               {W(a_CBInitiators), W(a_CBActionType), W(a_CTSpell), W(a_CTOther), W(a_CTallAttacksDone)},
               "when acting");
  // a_CTActions is a tab group, and its value() is the visible sub-tab; choosing melee brings the
  // melee sub-tab to the front.
  EXPECT_EQ(a_CTActions->value(), a_CTMelee);
  EXPECT_EQ(config.i_actionSelected, ACT_MELEE);
  // "@B255@." is an FLTK browser format prefix: @B sets a background colour, and "@." stops format
  // parsing so the rest is drawn literally. The chosen line is marked this way.
  EXPECT_EQ(browserLines(a_CBActionType)[0], "@B255@.Melee Attack");

  press(a_CTCancel);
  expectActive({W(a_CBInitiators)}, {W(a_CBActionType), W(a_CTActions), W(a_CTCancel)}, "after Cancel");
  // Cancel goes back to choosing an initiator and removes the mark from the chosen action line.
  EXPECT_EQ(browserLines(a_CBActionType)[0], "Melee Attack") << "the mark of the choice is gone";

  chooseInitiator(10);
  chooseAction(ACT_SPELL_WILL);
  expectActive({W(a_CTSpell), W(a_CTSpellCalc), W(a_CTSpellAcceptThis), W(a_CTSpellLevel)},
               {W(a_CTMelee), W(a_CTOther), W(a_CTSpellAllDone)}, "when casting");
  EXPECT_EQ(a_CTActions->value(), a_CTSpell);
}

TEST_F(CombatTab, PickingAnotherInitiatorStartsTheChoiceAgain) {
  chooseInitiator(0);
  EXPECT_EQ(config.i_actionInitID, 0);
  // Index 1 is Ann because Orc comes first in the order. The text in brackets holds current HP,
  // its percentage, and then attacks and done attacks (compare "3:1" for the orc further down).
  EXPECT_EQ(browserLines(a_CBInitiators)[1], "@B255@.0 - Ann (20=100% 1:0)");
  chooseInitiator(11);
  EXPECT_EQ(config.i_actionInitID, 11);
  // A new initiator clears the defender and the weapon to -1, so nothing chosen for the previous
  // creature carries over.
  EXPECT_EQ(config.i_actionRecvID, -1);
  EXPECT_EQ(config.i_actionWeaponSelected, -1);
  // Slots 10 and 11 are shown as "A" and "B"; only the new initiator's line carries the highlight.
  EXPECT_EQ(browserLines(a_CBInitiators),
            (Lines{"A - Orc (10=100% 1:0)", "0 - Ann (20=100% 1:0)", "3 - Cid (12=100% 1:0)",
                   "@B255@.B - Imp (8=100% 1:0)"}));
  // All six message lines are emptied when the initiator changes.
  EXPECT_EQ(browserLines(a_CTMessage), Lines(6, ""));
  EXPECT_EQ(browserLines(a_CTInitiatorDetails), (Lines{"Name: B - Imp", "Speed: 0"}));
}

TEST_F(CombatTab, TheInitiatorsDetailsNotesStunAndAttacksLeft) {
  VORNplayer &orc = players[10];
  orc.i_speed = 20;
  orc.i_stun = 2;
  orc.i_noAttacks = 3;
  orc.i_doneAttacks = 1;
  // Spell level 0 gets 3 slots with 1 left, and level 1 gets 2 slots with 2 left, which gives the
  // "1/2" in the details.
  setSpellMax(orc.spellsAvailable, 0, 3);
  setSpellMax(orc.spellsAvailable, 1, 2);
  setSpellCur(orc.spellsAvailable, 0, 1);
  setSpellCur(orc.spellsAvailable, 1, 2);
  // The note file is named after the creature's displayed label, "A - Orc.note", inside the game
  // path.
  FILE *f = fopen(gamePath("A - Orc.note").c_str(), "w");
  ASSERT_NE(f, nullptr);
  fputs("Hates elves.", f);
  fclose(f);
  setOrder({10, 0});

  chooseInitiator(10);
  Lines details{"Name: A - Orc", "Speed: 20", "@b@.Spells Left: 1/2"};
  EXPECT_EQ(browserLines(a_CTInitiatorDetails), details);
  EXPECT_EQ(browserLines(a_EDInitiatorDetails1), details);
  // Attacks left is 3 - 1 = 2, right-aligned to four characters.
  EXPECT_STREQ(a_CTAttacksLeft->value(), "   2");
  EXPECT_EQ(bufferText(initiator_details_buffer), "Hates elves.");
  EXPECT_EQ(message(1), "@B95@.!!! They are stunned for 2 rounds.... !!!");
  EXPECT_EQ(browserLines(a_CBInitiators)[0], "@B255@.A - Orc (10=100% 3:1)");

  chooseInitiator(0);  // no note file: an empty note
  EXPECT_EQ(bufferText(initiator_details_buffer), "");
  EXPECT_EQ(message(1), "");
  chooseAction(ACT_MELEE);  // a stunned creature can still act
  EXPECT_TRUE(a_CTMelee->active_r());
}

// Each case sets the slot counts and the current counts per spell level, then expects the
// formatted "Spells Left" line.
TEST_F(CombatTab, SpellsLeftShowTheCountsUpToTheHighestLevelWithSlots) {
  struct Case {
    std::vector<int> max, cur;
    const char *line;
  } cases[] = {
      {{3, 2, 0}, {1, 2, 0}, "@b@.Spells Left: 1/2"},
      {{2}, {2}, "@b@.Spells Left: 2"},
      {{0, 4}, {0, 4}, ""},  // no level-0 slots: no line, whatever the others
      {{1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 0, -1, 0, 0, 0, 0, 0, 0, 7}, "@b@.Spells Left: 1/0/-1/0/0/0/0/0/0/7"},
      {{1, 0, 3}, {0, 5, -1}, "@b@.Spells Left: 0/5/-1"},
  };
  for (const Case &c : cases) {
    VORNplayer p;
    // Zeroing the whole player leaves every level that a case does not set with 0 slots, so only
    // the listed levels matter.
    memset(&p, 0, sizeof p);
    for (size_t l = 0; l < c.max.size(); l++) {
      setSpellMax(p.spellsAvailable, static_cast<int>(l), c.max[l]);
      setSpellCur(p.spellsAvailable, static_cast<int>(l), c.cur[l]);
    }
    char line[128];
    spellsLeftLine(p, line, sizeof line);
    EXPECT_STREQ(line, c.line);
  }
}

TEST_F(CombatTab, TheWeaponListOffersSlots0To9WithADescriptionOrAvailable) {
  VORNplayer &orc = players[10];
  makeWeapon(orc, 0, "Sword", "1d8", "19-20/x2", {5});
  makeWeapon(orc, 1, "", "1d4", "", {1}).c_available = 1;
  makeWeapon(orc, 2, "Dagger", "1d4", "", {2}).c_available = 0;
  makeWeapon(orc, 3, "", "1d6", "", {3});
  makeWeapon(orc, 9, "@Bow", "1d6", "", {4}).i_doneAttacks = 1;
  makeWeapon(orc, 10, "Hidden", "1d6", "", {1}).c_available = 1;
  makeWeapon(orc, 11, "Hidden too", "1d6", "", {1});
  chooseInitiator(10);
  chooseAction(ACT_MELEE);
  // Slot 1 has no name but is marked available, so it shows as " (1/0)". Slot 2 is unavailable but
  // has a description, so it is listed. Slot 3 has neither and is left out. Slots 10 and 11 never
  // appear. "@Bow" gets the "@." prefix so its leading @ is not read as a format code.
  EXPECT_EQ(browserLines(a_CTWeaponUsed), (Lines{"Sword (1/0)", " (1/0)", "Dagger (1/0)", "@.@Bow (1/1)"}));
  const int *row = config.i_idList[IDL_WEAPONS];
  // i_idList[IDL_WEAPONS] maps each browser line to its weapon slot: here 0, 1, 2, 9, then -1 for
  // unused lines.
  EXPECT_EQ(std::vector<int>(row, row + 6), (std::vector<int>{0, 1, 2, 9, -1, -1}));
  // The last column of the row is also -1, so a lookup past the listed weapons finds no slot.
  EXPECT_EQ(row[ID_COLS - 1], -1);
}

TEST_F(CombatTab, ChoosingAWeaponMarksItAndShowsItsDetails) {
  VORNplayer &orc = players[10];
  VORNweapon &sword = makeWeapon(orc, 0, "Sword", "1d8+2", "19-20/x2", {8, 3});
  sword.i_noAttacks = 2;
  sword.i_range = 5;
  sword.i_magicalBonus = 1;
  copyText(sword.c_message, "Glows near orcs");
  makeWeapon(orc, 1, "Club", "1d6", "", {5, 0, 0, 2}).i_doneAttacks = 1;
  chooseInitiator(10);
  chooseAction(ACT_MELEE);

  chooseWeapon(0);
  EXPECT_EQ(config.i_actionWeaponSelected, 0);
  // The chosen weapon's line is highlighted. "(2/0)" is the sword's attack count and its done
  // attacks.
  EXPECT_EQ(browserLines(a_CTWeaponUsed), (Lines{"@B255@.Sword (2/0)", "Club (1/1)"}));
  EXPECT_EQ(browserLines(a_CTWeaponDetails),
            (Lines{"@b# Attacks: 2", "@b# Attks Done: 0", "Attk Bonuses: 8/3", "Damage : 1d8+2", "Critical : 19-20/x2",
                   "Range : 5", "Magic Bonus : 1", "Message : Glows near orcs"}));
  // The melee BAB field takes the first attack bonus, 8, because the sword has not attacked yet.
  EXPECT_STREQ(a_CTMeleeBAB->value(), "8");

  typeInto(a_CTMeleeDamage, "9");
  chooseWeapon(1);
  EXPECT_EQ(browserLines(a_CTWeaponUsed), (Lines{"Sword (2/0)", "@B255@.Club (1/1)"}));
  // The club's bonuses {5,0,0,2} are shown as "5/2", with the zero entries skipped.
  EXPECT_EQ(browserLines(a_CTWeaponDetails)[2], "Attk Bonuses: 5/2");
  EXPECT_STREQ(a_CTMeleeBAB->value(), "2") << "its second attack: the last bonus above 0";
  EXPECT_STREQ(a_CTMeleeDamage->value(), "");
}

TEST_F(CombatTab, ChoosingADefenderShowsItsDetailsAndItsDamageReduction) {
  VORNplayer &cid = players[3];
  cid.i_speed = 20;
  // i_armorClass holds full, touch and flat-footed AC (17, 12, 15). The six split parts come out
  // in the breakdown as Dex 2, Siz 1, Def 3, Nat 4, Arm 5, Shd 6.
  int ac[] = {17, 12, 15}, parts[] = {2, 1, 3, 4, 5, 6};
  for (int i = 0; i < 3; i++) cid.i_armorClass[i] = ac[i];
  for (int i = 0; i < 6; i++) cid.i_armorClassSplit[i] = parts[i];
  cid.i_stun = 1;
  makeAdjustment(0, "Shield", 3, {3}, 4, 2);  // +4 armour class
  chooseInitiator(10);
  chooseAction(ACT_MELEE);

  chooseDefender(3);
  EXPECT_EQ(config.i_actionRecvID, 3);
  // targetLineOf returns a 1-based browser line, so 1 is subtracted to index the vector.
  EXPECT_EQ(browserLines(a_CTDefender)[targetLineOf(3) - 1], "@B255@.3 - Cid (12=100%)");
  EXPECT_EQ(browserLines(a_CTDefender)[targetLineOf(0) - 1], "0 - Ann (20=100%)");
  EXPECT_EQ(browserLines(a_CTDefenderDetails), (Lines{"Name: 3 - Cid", "Speed: 20"}));
  const char *breakdown = "Touch:12 FFoot:15 (Arm:5 Shd:6 Nat:4 Dex:2 Def:3 Siz:1)";
  EXPECT_STREQ(a_CTACBreakdown->value(), breakdown);
  EXPECT_EQ(browserLines(a_EDDefenderDetails1), (Lines{"Name: 3 - Cid", "Speed: 20", breakdown}));
  // The melee AC field shows the defender's full armour class, 17.
  EXPECT_STREQ(a_CTMeleeAC->value(), "17");
  // Stunned: "Defender stunned/climbing" is ticked and counted (-2 in melee).
  EXPECT_EQ(checkedLines(a_CTCombatMods), (std::vector<int>{7}));
  EXPECT_STREQ(a_CTMeleeACAdjustments->value(), "2");
  EXPECT_EQ(message(3), "");

  // An unconscious defender is prone as well; another defender unmarks the first.
  VORNplayer &ann = players[0];
  // HP -2, at or below an unconscious threshold of 0, makes Ann unconscious for the prone check.
  ann.i_hp[HP_CUR] = -2;
  ann.i_unconciousAt = 0;
  chooseDefender(0);
  EXPECT_EQ(checkedLines(a_CTCombatMods), (std::vector<int>{6}));
  EXPECT_EQ(browserLines(a_CTDefender)[targetLineOf(3) - 1], "3 - Cid (12=100%)");
  EXPECT_EQ(browserLines(a_CTDefender)[targetLineOf(0) - 1], "@B255@.0 - Ann (-2=-20%)");

  struct Case {
    short type, amount, needed;
    const char *notice;
  } cases[] = {
      {1, 10, 1, "@B95@.Damage Reduction: 10/1 Magic Weapon will be applied !!!!"},
      {4, 5, 0, "@B88@.Damage Reduction: 5/0 Bludgeoning ... Please adjust manually !!!!"},
      {1, 0, 3, ""},
      {99, 3, 2, "@B88@.Damage Reduction: 3/2 Unknown ... Please adjust manually !!!!"},
      {-4, 3, 2, "@B88@.Damage Reduction: 3/2 Unknown ... Please adjust manually !!!!"},
  };
  for (const Case &c : cases) {
    // i_damageReduction holds type, amount and the value shown after the slash, in that order.
    cid.i_damageReduction[0] = c.type;
    cid.i_damageReduction[1] = c.amount;
    cid.i_damageReduction[2] = c.needed;
    chooseDefender(3);
    EXPECT_EQ(message(3), c.notice);
  }
}

TEST_F(CombatTab, TheOtherSubTabActivatesWhatEachActionNeeds) {
  VORNplayer &ann = players[0];
  int rolls[] = {12, 7, 3, 20, 1, 9, 15};
  // These seven d20 rolls are printed later as two-digit, zero-padded numbers: "12 07 03 20 01 09
  // 15".
  for (int i = 0; i < 7; i++) ann.i_d20Rolls[i] = rolls[i];
  // Skills 1 to 8 go into slots 0 to 7. The message list shows them in its own order, for example
  // Spot shows skill slot 2's value, 3.
  for (int i = 0; i < 8; i++) ann.i_skills[i] = i + 1;
  makeAdjustment(0, "Luck", 2, {0}, 2, 7);  // +2 skill checks
  chooseInitiator(0);

  chooseAction(ACT_HEAL);
  expectActive({W(a_CTOther), W(a_CTOtherHealHP), W(a_CTOtherHealBleeding), W(a_CTOtherHealStun),
                W(a_CTOtherHealInactive), W(a_CTOtherFlags), W(a_CTOtherSpellLevel), W(a_CTAcceptOtherAction)},
               {W(a_CTOtherHealSkillMods), W(a_CTMelee), W(a_CTSpell)}, "for a heal");
  EXPECT_EQ(a_CTActions->value(), a_CTOther);
  EXPECT_EQ(checkedLines(a_CTOtherFlags), (std::vector<int>{1, 2}));
  // The four other actions are listed, and none is ticked.
  EXPECT_EQ(a_CTOtherActions->nitems(), 4);
  EXPECT_EQ(a_CTOtherActions->nchecked(), 0);

  press(a_CTCancel);
  chooseInitiator(0);
  chooseAction(ACT_TUNING);  // leaves stun and inactive as the heal left them
  expectActive({W(a_CTOtherHealStun), W(a_CTOtherHealInactive)},
               {W(a_CTOtherHealHP), W(a_CTOtherHealBleeding), W(a_CTOtherHealSkillMods), W(a_CTOtherFlags),
                W(a_CTOtherSpellLevel)},
               "for tuning");
  Lines tuning = browserLines(a_CTOtherMessages);
  // Tuning fills the messages with 17 fixed lines of text.
  ASSERT_EQ(tuning.size(), 17u);
  EXPECT_EQ(tuning[0], "Tuning Range: 60 feet, line of sight");
  EXPECT_EQ(tuning[16], "Commanded undead may be ordered as a standard action");

  press(a_CTCancel);
  chooseInitiator(0);
  chooseAction(ACT_SKILL_CHECK);
  expectActive({W(a_CTOtherHealSkillMods)},
               {W(a_CTOtherHealHP), W(a_CTOtherHealBleeding), W(a_CTOtherHealStun), W(a_CTOtherHealInactive),
                W(a_CTOtherFlags), W(a_CTOtherSpellLevel)},
               "for a skill check");
  // The skill modifier field takes the +2 from the Luck adjustment.
  EXPECT_STREQ(a_CTOtherHealSkillMods->value(), "2");
  EXPECT_EQ(browserLines(a_CTOtherMessages),
            (Lines{"@bd20 Rolls: 12 07 03 20 01 09 15", "", "Spot: 3", "Search: 1", "Open Locks: 4", "Move Silently: 5",
                   "Listen: 6", "Hide: 7", "Concentration: 8", "Sleight of Hand: 2"}));
}

TEST_F(CombatTab, TheSpellSubTabIsPreparedForPlainAndTouchSpells) {
  VORNplayer &ann = players[0];
  ann.i_spellDC[0] = 14;
  ann.i_bab[BAB_MELEE][0] = 4;
  ann.i_bab[BAB_RANGED][0] = 6;
  makeAdjustment(0, "Bless", 3, {0}, 1, 1);   // +1 to hit
  makeAdjustment(1, "Rage", 3, {0}, 2, 4);    // +2 damage
  chooseInitiator(0);

  chooseAction(ACT_SPELL_TOUCH);
  EXPECT_STREQ(a_CTSpellDC->label(), "Attack Roll");
  EXPECT_STREQ(a_CTSpellDC->value(), "") << "a player rolls the touch attack";
  // For a melee touch spell, the to-hit modifier is melee BAB 4 plus Bless 1, which gives 5.
  EXPECT_STREQ(a_CTSpellMods->value(), "5");
  EXPECT_STREQ(a_CTSpellDmgMods->value(), "2");
  // Rage's +2 damage appears both in the spell damage modifier and in the melee damage adjustment.
  EXPECT_STREQ(a_CTMeleeDmgAdjustments->value(), "2");
  EXPECT_EQ(checkedLines(a_CTSpellModifiers), (std::vector<int>{2, 4, 5})) << "a miss does nothing";
  expectActive({W(a_CTSpellCalc), W(a_CTSpellLevel)}, {W(a_CTSpellUSA), W(a_CTSpellSAP), W(a_CTSpellSAM)},
               "for a touch spell");
  // A touch spell keeps a single target.
  clickLine(a_CTSpellEffects, 1);
  clickLine(a_CTSpellEffects, 2);
  EXPECT_EQ(checkedLines(a_CTSpellEffects), (std::vector<int>{2}));

  press(a_CTCancel);
  chooseInitiator(0);
  chooseAction(ACT_SPELL_RANGED_TOUCH);
  // For a ranged touch spell, the modifier is ranged BAB 6 plus Bless 1, which gives 7.
  EXPECT_STREQ(a_CTSpellMods->value(), "7");

  press(a_CTCancel);
  chooseInitiator(0);
  chooseAction(ACT_SPELL_WILL);
  EXPECT_STREQ(a_CTSpellDC->label(), "Spell DC");
  // For a saving-throw spell, the field is relabelled and filled with the caster's spell DC
  // instead of a roll.
  EXPECT_STREQ(a_CTSpellDC->value(), "14");
  EXPECT_STREQ(a_CTSpellMods->value(), "0");
  EXPECT_EQ(a_CTSpellLevel->value(), 1);
  expectActive({W(a_CTSpellLevel), W(a_CTSpellUSA), W(a_CTSpellSAP), W(a_CTSpellSAM)}, {}, "for a WILL spell");
  clickLine(a_CTSpellEffects, 1);
  clickLine(a_CTSpellEffects, 2);
  // A WILL spell keeps several targets, so both clicks stay checked.
  EXPECT_EQ(checkedLines(a_CTSpellEffects), (std::vector<int>{1, 2}));

  // A monster rolls its touch attack.
  press(a_CTCancel);
  chooseInitiator(10);
  chooseAction(ACT_SPELL_TOUCH);
  // For a monster, the field is filled with a d20 roll, so only its range can be checked.
  int roll = readInt(a_CTSpellDC->value());
  EXPECT_GE(roll, 1);
  EXPECT_LE(roll, 20);
}

TEST_F(CombatTab, SpellFailureIsToldToPlayersAndRolledForMonsters) {
  players[0].i_spellFailure = 20;
  chooseInitiator(0);
  chooseAction(ACT_SPELL_DAMAGE);
  // For a player, the spell failure chance is reported without a roll.
  EXPECT_EQ(message(2), "!!! The Initiator selected has a Spell Failure of 20% !!!");

  players[10].i_spellFailure = 20;
  struct {
    int lo, hi;
    const char *notice;
  } cases[] = {{1, 20, "!!! The Initiator selected has a Spell Failure of 20% and has FAILED !!!"},
               {21, 100, "!!! The Initiator selected has a Spell Failure of 20% and has SUCCEEDED !!!"}};
  for (auto c : cases) {
    press(a_CTCancel);
    chooseInitiator(10);
    // seedFor is given the die size and a test on the roll. Each case needs the monster's next
    // d100 to land in that case's range.
    seedFor(100, [c](int r) { return r >= c.lo && r <= c.hi; });
    chooseAction(ACT_SPELL_FORT);
    EXPECT_EQ(message(2), c.notice);
  }
}

TEST_F(CombatTab, BleedingOnTheInitiativeAsksOnceAndAppliesTheAnswer) {
  struct Case {
    const char *what;
    int button;  // 0 Yes, 1 No, 2 Stabilised
    int bleeding;
    int hp, done;
    bool stabilised;
    const char *log;
  } cases[] = {
      {"Yes, not bleeding: one hit point", 0, 0, -1, 1, false, "Bleed: 0 - Ann (HP:1) Cur:-1"},
      {"Yes, bleeding 3", 0, 3, -3, 1, false, "Bleed: 0 - Ann (HP:3) Cur:-3"},
      {"Yes, a negative bleeding heals", 0, -2, 2, 1, false, "Bleed: 0 - Ann (HP:-2) Cur:2"},
      {"Stabilised", 2, 0, 0, 1, true, "Bleed: 0 - Ann (HP:0 Sb:1) Cur:0"},
      {"No", 1, 0, 0, 0, false, nullptr},
  };
  for (const Case &c : cases) {
    VORNplayer &ann = players[0];
    // HP 0 at a disabled threshold of 0 puts Ann in the disabled state, which prompts the
    // question.
    ann.i_hp[HP_CUR] = 0;
    ann.i_disabledAt = 0;
    ann.i_bleeding = c.bleeding;
    ann.i_doneAttacks = 0;
    ann.flags.f_isStabilised = 0;
    // The log is captured first, so that only the lines this case adds are compared.
    std::string logBefore = logText(dir);
    setCombatDisplay(CD_CHOOSE_INITIATOR);  // back to choosing, as Cancel does
    chooseInitiator(0);

    bool thirdButton = false;
    std::string question;
    answerDialog([&]() {
      // The callback returns false until the question window is shown, and then answers it with
      // the case's button.
      if (!AYSWindow || !AYSWindow->shown()) return false;
      // While the question is open, the third button must be enabled and read "Stabilised";
      // afterwards it goes back to an inactive "Maybe".
      thirdButton = AYSButton[2]->active() && std::string(AYSButton[2]->label()) == "Stabilised";
      question = AYSMessage->value();
      AYSButton[c.button]->do_callback();
      return true;
    });
    chooseAction(ACT_MELEE);
    EXPECT_TRUE(thirdButton) << c.what;
    EXPECT_EQ(question, "They are bleeding @ " + std::to_string(c.bleeding) +
                            "/rnd or are disabled.\n Shall I remove HP's now ?");
    EXPECT_STREQ(AYSButton[2]->label(), "Maybe");
    EXPECT_FALSE(AYSButton[2]->active());
    EXPECT_EQ(checkedLines(a_CTOtherFlags), (std::vector<int>{1})) << "\"Remove from Spell Slot\" unticked";
    EXPECT_EQ(ann.i_hp[HP_CUR], c.hp) << c.what;
    EXPECT_EQ(ann.i_doneAttacks, c.done) << c.what;
    EXPECT_EQ(ann.flags.f_isStabilised != 0, c.stabilised) << c.what;
    std::string added = logText(dir).substr(logBefore.size());
    EXPECT_EQ(added, c.log ? std::string(c.log) + "\n" : "") << c.what;
    EXPECT_TRUE(a_CTMelee->active_r()) << "the action is prepared whatever the answer";

    // A second action type the same round asks nothing more once it acted.
    NoQuestions guard;
    press(a_CTCancel);
    chooseInitiator(0);
    chooseAction(ACT_HEAL);
    // After Yes or Stabilised the creature counts as having acted, so no second question comes.
    // After No, done is still 0, so choosing the heal asks once more.
    EXPECT_EQ(guard.asked, c.done == 1 ? 0 : 1) << c.what;
  }
}

// With "On their INIT roll", "No" to "Shall I remove HP's now ?" leaves the
// round's bleeding to the end of the round, though the creature acts; "Yes"
// and "Stabilised" are the round's bleeding.
TEST_F(CombatTab, BleedingPutOffOnTheInitiativeComesAtTheEndOfTheRound) {
  struct Case {
    const char *what;
    int button;  // 0 Yes, 1 No, 2 Stabilised
    // afterAnswer is Ann's HP right after the answer; afterRound is her HP after End of Round.
    int afterAnswer, afterRound;
    const char *endLog;  // the end of the round's bleeding, or nullptr
  } cases[] = {
      {"No: at the end of the round", 1, 0, -3, "Bleed: 0 - Ann (HP:3) Cur:-3"},
      {"Yes: on the initiative only", 0, -3, -3, nullptr},
      {"Stabilised: no more", 2, 0, 0, nullptr},
  };
  // i_whenBleed 0 selects bleeding on the creature's initiative.
  config.i_whenBleed = 0;
  for (const Case &c : cases) {
    for (int s : {3, 10, 11}) players[s].i_doneAttacks = 1;  // nobody else to wait for
    VORNplayer &ann = players[0];
    ann.i_hp[HP_CUR] = 0;
    ann.i_disabledAt = 0;
    ann.i_bleeding = 3;
    ann.i_doneAttacks = 0;
    ann.flags.f_isStabilised = 0;
    setCombatDisplay(CD_CHOOSE_INITIATOR);
    chooseInitiator(0);
    answerDialog([&]() {
      if (!AYSWindow || !AYSWindow->shown()) return false;
      AYSButton[c.button]->do_callback();
      return true;
    });
    chooseAction(ACT_MELEE);
    EXPECT_EQ(ann.i_hp[HP_CUR], c.afterAnswer) << c.what;
    press(a_CTCancel);
    // Marking her as having acted means End of Round has nobody left to wait for and asks nothing.
    ann.i_doneAttacks = 1;  // she acted this round

    std::string logBefore = logText(dir);
    NoQuestions guard;
    press(a_CTEndOfRound);
    EXPECT_EQ(guard.asked, 0) << c.what;
    EXPECT_EQ(ann.i_hp[HP_CUR], c.afterRound) << c.what;
    std::string added = logText(dir).substr(logBefore.size());
    // Only the No case may add a "Bleed:" line at the end of the round; bleeding 3 then takes her
    // from 0 to -3.
    EXPECT_EQ(added.find("Bleed:") != std::string::npos, c.endLog != nullptr) << c.what << "\n" << added;
    if (c.endLog) {
      EXPECT_NE(added.find(std::string(c.endLog) + "\n"), std::string::npos) << c.what << "\n" << added;
    }
  }
}

TEST_F(CombatTab, NoQuestionForTheStableTheHealthyTheActedOrAtTheEndOfRound) {
  struct Case {
    const char *what;
    int hp, bleeding, done, whenBleed;
    bool stabilised;
  } cases[] = {
      {"healthy", 5, 0, 0, 0, false},
      {"disabled but stable", 0, 0, 0, 0, true},
      {"bleeding but acted", 5, 2, 1, 0, false},
      {"bleeding at the end of round", 5, 2, 0, 1, false},
      {"dead at -10", -10, 0, 0, 0, false},
      {"dead and bleeding", -13, 2, 0, 0, false},
  };
  for (const Case &c : cases) {
    VORNplayer &ann = players[0];
    ann.i_hp[HP_CUR] = c.hp;
    ann.i_bleeding = c.bleeding;
    ann.i_doneAttacks = c.done;
    // The stabilised flag uses -1 as its true value, as other flags in these tests do.
    ann.flags.f_isStabilised = c.stabilised ? -1 : 0;
    config.i_whenBleed = c.whenBleed;
    NoQuestions guard;
    setCombatDisplay(CD_CHOOSE_INITIATOR);
    chooseInitiator(0);
    chooseAction(ACT_MELEE);
    EXPECT_EQ(guard.asked, 0) << c.what;
    EXPECT_EQ(ann.i_hp[HP_CUR], c.hp) << c.what;
  }
}

TEST_F(CombatTab, ABleedingMonsterStabilisesByItselfOneTimeInTen) {
  VORNplayer &orc = players[10];
  orc.i_hp[HP_CUR] = -1;
  orc.i_disabledAt = 0;
  chooseInitiator(10);
  // A d100 roll of 10 or less lets the monster stabilise by itself, with no question asked.
  seedFor(100, [](int r) { return r <= 10; });
  {
    NoQuestions guard;
    chooseAction(ACT_MELEE);
    EXPECT_EQ(guard.asked, 0);
  }
  EXPECT_NE(orc.flags.f_isStabilised, 0);
  // Stabilising by itself does not use up the monster's action, so done attacks stays 0; the log
  // shows Cur:-1 because no HP was lost.
  EXPECT_EQ(orc.i_doneAttacks, 0);
  EXPECT_NE(logText(dir).find("Bleed: A - Orc (HP:0 Sb:1) Cur:-1\n"), std::string::npos);

  // Otherwise it is asked about like a player; a player is always asked.
  for (int slot : {10, 0}) {
    players[slot].flags.f_isStabilised = 0;
    players[slot].i_hp[HP_CUR] = -1;
    players[slot].i_disabledAt = 0;
    press(a_CTCancel);
    chooseInitiator(slot);
    // The orc is given a roll above 10 so that it does not stabilise by itself. Ann is given a low
    // roll and is still asked, since the roll does not apply to players.
    seedFor(100, [slot](int r) { return slot == 10 ? r > 10 : r <= 10; });
    // Both answer No (button 1), so neither becomes stabilised.
    answerAreYouSure(1);
    chooseAction(ACT_MELEE);
    EXPECT_EQ(players[slot].flags.f_isStabilised, 0) << "slot " << slot;
  }
}

TEST_F(CombatTab, AnAdjustmentFollowingTheInitiatorFinishesWhenItsActionTypeIsChosen) {
  makeAdjustment(7, "Bless", 1, {0}, 1, 1, 10);     // ends on the orc's turn
  makeAdjustment(2, "Haste", 2, {0}, 1, 1, 10);     // a round more to go
  makeAdjustment(3, "Shield", 1, {0}, 1, 2, 0);     // follows someone else
  makeAdjustment(4, "Rage", 1, {10}, 2, 1);         // follows nobody
  chooseInitiator(10);
  // The end-of-round window is built only on first use, so it is built here before the callback
  // queries a_EORWindow.
  if (!a_EORMessageList) doEndOfRoundMessages(EOR_BUILD_OR_SHOW);  // built on first use
  bool windowShown = false;
  answerDialog([&]() {
    if (!a_EORWindow->shown()) return false;
    windowShown = true;
    a_EORMessageYes->do_callback();
    return true;
  });
  chooseAction(ACT_MELEE);

  // A finished slot is reset to its empty text, with 0 rounds and NO_CREATURE as the creature it
  // follows.
  EXPECT_STREQ(config.action_mods[7].c_message, "-- empty slot 7");
  EXPECT_EQ(config.action_mods[7].i_noRounds, 0);
  EXPECT_EQ(config.action_mods[7].i_idFollows, NO_CREATURE);
  // Slots 2, 3 and 4 keep their text: one has rounds left, one follows someone else, and one
  // follows nobody.
  for (int slot : {2, 3, 4}) EXPECT_NE(std::string(config.action_mods[slot].c_message).substr(0, 8), "-- empty");
  // Only the finished Bless is logged as an "ADjust:" line; Haste, with two rounds, is not.
  EXPECT_NE(logText(dir).find("ADjust: Bless\n"), std::string::npos);
  EXPECT_EQ(logText(dir).find("ADjust: Haste"), std::string::npos);
  EXPECT_TRUE(windowShown);
}

TEST_F(CombatTab, TheFinishedAdjustmentsAreListedInTheEndOfRoundWindow) {
  if (!a_EORMessageList) doEndOfRoundMessages(EOR_BUILD_OR_SHOW);  // built on first use
  makeAdjustment(7, "Bless", 1, {0}, 1, 1, 10);
  makeAdjustment(9, "@Aid", 1, {0}, 1, 1, 10);
  chooseInitiator(10);
  Lines listed;
  answerDialog([&]() {
    if (!a_EORWindow->shown()) return false;
    listed = browserLines(a_EORMessageList);
    a_EORMessageNo->do_callback();  // the answer is ignored
    return true;
  });
  chooseAction(ACT_MELEE);
  // The list starts with a heading, then one name per finished adjustment. "@Aid" is escaped with
  // "@." like the weapon names.
  EXPECT_EQ(listed, (Lines{"Modifiers that finish now:", "Bless", "@.@Aid"}));
  EXPECT_TRUE(a_CTMelee->active_r());

  // Nothing finishing: the window stays hidden.
  NoQuestions guard;
  press(a_CTCancel);
  chooseInitiator(10);
  chooseAction(ACT_MELEE);
  EXPECT_EQ(guard.asked, 0);
}

TEST_F(CombatTab, AutomaticDamageOnTheInitiativeIsMarkedDoneForTheRound) {
  struct Entry {
    int rounds, initiator;
    bool onInitiative, done;
    bool applied;
  } entries[] = {
      {3, 10, true, false, true},    // applied now
      {3, 11, true, false, false},   // another initiator
      {0, 10, true, false, false},   // no rounds left
      {3, 10, false, false, false},  // at the end of round only
      {3, 10, true, true, true},     // already done: stays done
  };
  for (int e = 0; e < 5; e++) {
    VORNdamage &d = config.auto_damage[e];
    d.i_noRounds = entries[e].rounds;
    d.i_initiatorID = entries[e].initiator;
    // f_flag1 marks on-initiative damage and f_flag2 marks it done for the round; -1 is the true
    // value.
    d.flags.f_flag1 = entries[e].onInitiative ? -1 : 0;
    d.flags.f_flag2 = entries[e].done ? -1 : 0;
    copyText(d.c_damage, "3");
    d.i_whom[0] = 0;
    // The list of targets holds Ann alone and ends with -1.
    d.i_whom[1] = -1;
  }
  chooseInitiator(10);
  chooseAction(ACT_SPELL_DAMAGE);
  // Only entries 0 and 4 end the action marked done.
  for (int e = 0; e < 5; e++) EXPECT_EQ(config.auto_damage[e].flags.f_flag2 != 0, entries[e].applied) << "entry " << e;
}

TEST_F(CombatTab, AMonsterAttacksAgainWhomItAttackedLastRoundAndItIsCalculated) {
  VORNplayer &orc = players[10];
  makeWeapon(orc, 0, "Club", "4", "", {1});
  makeWeapon(orc, 2, "Axe", "6", "", {30});
  // The first remembered pair is {defender slot 3, weapon slot 2}, so Cid and the Axe are
  // proposed.
  orc.i_whomAttacked[0][0] = 3;
  orc.i_whomAttacked[0][1] = 2;
  players[3].i_armorClass[0] = 10;
  chooseInitiator(10);
  chooseAction(ACT_MELEE);

  EXPECT_EQ(config.i_actionRecvID, 3);
  EXPECT_EQ(config.i_actionWeaponSelected, 2);
  EXPECT_EQ(browserLines(a_CTWeaponUsed), (Lines{"Club (1/0)", "@B255@.Axe (1/0)"}));
  EXPECT_EQ(browserLines(a_CTDefender)[targetLineOf(3) - 1], "@B255@.3 - Cid (12=100%)");
  EXPECT_EQ(browserLines(a_CTDefenderDetails)[0], "Name: 3 - Cid");
  EXPECT_EQ(browserLines(a_CTWeaponDetails)[3], "Damage : 6");
  // The BAB field shows the Axe's first bonus, 30, and the AC field shows Cid's full AC, 10.
  EXPECT_STREQ(a_CTMeleeBAB->value(), "30");
  EXPECT_STREQ(a_CTMeleeAC->value(), "10");
  int roll = readInt(a_CTMeleeRoll->value());
  EXPECT_GE(roll, 1);
  EXPECT_LE(roll, 20);
  // 30 - 10 + the roll always hits; a natural 20 is a threat confirmed by the same margin.
  if (roll == 20) {
    EXPECT_EQ(message(4), "@B88@.!!! A CRITICAL Success ... you smacked 'em bad !!!");
    // 18 is three times the Axe's fixed damage of 6.
    EXPECT_STREQ(a_CTMeleeDamage->value(), "18");
  } else {
    EXPECT_EQ(message(4), "@B63@.!!! Success ... you've hit them !!!");
    EXPECT_STREQ(a_CTMeleeDamage->value(), "6");
  }
}

TEST_F(CombatTab, APlayersRememberedAttackIsProposedButNotRolled) {
  VORNplayer &ann = players[0];
  makeWeapon(ann, 1, "Bow", "1d6", "", {3});
  // Ann's first remembered pair is {Imp in slot 11, Bow in slot 1}.
  ann.i_whomAttacked[0][0] = 11;
  ann.i_whomAttacked[0][1] = 1;
  chooseInitiator(0);
  chooseAction(ACT_MISSILE);
  EXPECT_EQ(config.i_actionRecvID, 11);
  EXPECT_EQ(config.i_actionWeaponSelected, 1);
  EXPECT_STREQ(a_CTMeleeBAB->value(), "3");
  // For a player, the defender and weapon are proposed, but no roll is made and no result message
  // is written.
  EXPECT_STREQ(a_CTMeleeRoll->value(), "");
  EXPECT_EQ(message(4), "");
}

TEST_F(CombatTab, ARememberedAttackIsOnlyTakenFromAnEntryThatMakesSense) {
  VORNplayer &orc = players[10];
  makeWeapon(orc, 0, "Club", "4", "", {1});
  // Cid (slot 3) as each case leaves him; slot 5 holds nobody.
  struct Case {
    const char *what;
    int done;
    short defender, weapon;
    int cidCur;
    bool cidDisabled;
    int expectDefender, expectWeapon;
  } cases[] = {
      {"an entry not in use proposes no weapon either", 0, -1, 0, 12, false, -1, -1},
      {"a defender that is no creature", 0, 300, 0, 12, false, -1, -1},
      {"a negative defender", 0, -7, 0, 12, false, -1, -1},
      {"a standing defender and a weapon: proposed", 0, 3, 0, 12, false, 3, 0},
      {"a weapon that is no combat weapon proposes nothing", 0, 3, 77, 12, false, -1, -1},
      {"weapon slot 10 is never used", 0, 3, 10, 12, false, -1, -1},
      {"a weapon slot that holds no weapon", 0, 3, 1, 12, false, -1, -1},
      {"a defender no longer listed", 0, 5, 0, 12, false, -1, -1},
      {"a disabled defender", 0, 3, 0, 12, true, -1, -1},
      {"a dead defender", 0, 3, 0, -10, false, -1, -1},
      {"a dying defender can still be hit", 0, 3, 0, -9, false, 3, 0},
      {"past the twelfth attack nothing is remembered", 12, 3, 0, 12, false, -1, -1},
      {"a count from a file holding anything", -5, 3, 0, 12, false, -1, -1},
  };
  for (const Case &c : cases) {
    // Every pair is filled with the same values, so whichever pair the done-attack count selects
    // holds the case's values.
    for (auto &pair : orc.i_whomAttacked) {
      pair[0] = c.defender;
      pair[1] = c.weapon;
    }
    orc.i_doneAttacks = c.done;
    players[3].i_hp[HP_CUR] = c.cidCur;
    // Cid's HP and disabled flag are set per case to test whether he can still be proposed.
    players[3].flags.f_disabled = c.cidDisabled ? -1 : 0;
    NoQuestions guard;  // no alert, no question
    if (alertWindow) alertWindow->hide();
    setCombatDisplay(CD_CHOOSE_INITIATOR);
    chooseInitiator(10);
    chooseAction(ACT_MELEE);
    // Done attacks are reset so the next case starts from the case value alone.
    orc.i_doneAttacks = 0;
    EXPECT_EQ(config.i_actionRecvID, c.expectDefender) << c.what;
    EXPECT_EQ(config.i_actionWeaponSelected, c.expectWeapon) << c.what;
    EXPECT_EQ(guard.asked, 0) << c.what;
    EXPECT_FALSE(alertWindow && alertWindow->shown()) << c.what;
    if (c.expectWeapon < 0) {
      EXPECT_EQ(a_CTWeaponDetails->size(), 0) << c.what;
      EXPECT_EQ(message(4), "") << c.what << ": nothing calculated";
    }
  }
}

TEST_F(CombatTab, TheDetailsWindowOpensAndClosesWithTheMoreButton) {
  ASSERT_FALSE(a_DetailsWindow->shown());
  // More Details toggles the details window: the first press shows it and the second hides it.
  press(aCB_MoreDetails);
  EXPECT_TRUE(a_DetailsWindow->shown());
  press(aCB_MoreDetails);
  EXPECT_FALSE(a_DetailsWindow->shown());
  press(a_CTHelp);
  EXPECT_TRUE(a_HelpWindow->shown());
  // The help window is hidden again so later tests start with it closed.
  a_HelpWindow->hide();
}

TEST_F(CombatTab, UnknownFlagsAndEmptySelectionsDoNothing) {
  chooseInitiator(10);
  chooseAction(ACT_MELEE);
  int x = config.i_actionInitID, d = config.i_actionRecvID, w = config.i_actionWeaponSelected;
  // Display flags outside the known states, including CD_NOTHING, leave the stored choices and the
  // active sub-tab alone.
  for (int flag : {int(CD_NOTHING), 9, -1, 100}) setCombatDisplay(flag);
  // With no line selected, the weapon-chosen and defender-chosen states keep the IDs chosen
  // earlier.
  a_CTWeaponUsed->deselect();
  setCombatDisplay(CD_WEAPON_CHOSEN);
  a_CTDefender->deselect();
  setCombatDisplay(CD_DEFENDER_CHOSEN);
  EXPECT_EQ(config.i_actionInitID, x);
  EXPECT_EQ(config.i_actionRecvID, d);
  EXPECT_EQ(config.i_actionWeaponSelected, w);
  EXPECT_TRUE(a_CTMelee->active_r());

  // A stored initiator that is no creature: the preparations leave it alone.
  config.i_actionInitID = 999;
  config.i_actionRecvID = -40;
  config.i_actionWeaponSelected = 400;
  for (int flag : {CD_ACTION_CHOSEN, CD_WEAPON_CHOSEN, CD_DEFENDER_CHOSEN, CD_SPELL_TARGET_CLICKED,
                   CD_DEFENDER_DETAILS, CD_WEAPON_DETAILS})
    setCombatDisplay(flag);
  EXPECT_EQ(config.i_actionRecvID, -40);
  EXPECT_EQ(config.i_actionWeaponSelected, 400);
  EXPECT_EQ(a_CTWeaponDetails->size(), 0);
}
