// Special actions: the Special Actions list and its descriptions, the
// resets of players and monsters, removal, clearing the effect tables, hit
// points from hit dice, the new day, the two reset buttons of the settings
// and the Status tab.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>

#include <cstdio>
#include <cstring>
#include <string>

#include "combat/specialactions.h"
#include "dice/vorndice.h"
#include "tests/effectstest.h"
#include "ui/adjust_page.h"
#include "ui/autodamage_page.h"
#include "ui/dialogs.h"
#include "ui/edit_page.h"
#include "ui/special_page.h"
#include "ui/status_page.h"
#include "ui/system_page.h"
#include "ui/triggers_page.h"

namespace {
// A creature in the middle of a fight.
VORNplayer &hurt(int slot, const char *name, int max, int cur) {
  // Puts a creature mid-fight, with every counter a reset may clear set to a non-zero value, so
  // each test can see which fields an action touches. It returns the slot's reference so callers
  // can chain one more change, such as a disabled flag or a level.
  VORNplayer &p = setUpCreature(slot, name, max, cur);
  p.i_hp[HP_NL] = 3;
  p.i_hp[HP_TMP] = 4;
  p.flags.f_isStabilised = -1;
  p.i_inactive = 2;
  p.i_stun = 1;
  p.i_doneAttacks = 1;
  p.i_noAttacks = 2;
  p.i_bleeding = 2;
  p.i_initiative[1] = 17;
  for (VORNweapon &w : p.w_weapons) w.i_doneAttacks = 1;
  // Both entries of every attack record are set to 5. The resets are later expected to put only
  // the first entry back to -1.
  for (auto &a : p.i_whomAttacked) a[0] = a[1] = 5;
  return p;
}

// Tells whether a creature is back at full health. Current hit points must equal the maximum,
// non-lethal and temporary points and every counter must be zero, and so must each weapon's
// attacks. Each attack record's first entry must be -1. Initiative and the second record entry are
// left to the callers.
bool isFresh(const VORNplayer &p) {
  bool weapons = true;
  for (const VORNweapon &w : p.w_weapons) weapons = weapons && w.i_doneAttacks == 0;
  for (const auto &a : p.i_whomAttacked) weapons = weapons && a[0] == -1;
  return p.i_hp[HP_CUR] == p.i_hp[HP_MAX] && p.i_hp[HP_NL] == 0 && p.i_hp[HP_TMP] == 0 &&
         !p.flags.f_isStabilised && p.i_inactive == 0 && p.i_stun == 0 && p.i_doneAttacks == 0 &&
         p.i_bleeding == 0 && weapons;
}

// The game master's way: pick the line, read what it does, "Do action".
void doAction(int line) {
  // Selecting the line also shows its description, which the list test reads before any press.
  selectLine(a_OOActionList, line);
  press(a_OOtherAction);
}

// Gives every slot of all three effect tables non-default text, rounds, flags, targets and data,
// so that any slot a clear misses shows up. The three refreshes then bring the page lists in line
// with the filled tables.
void fillEffects() {
  for (int i = 0; i < 10; i++) {
    snprintf(config.action_msgs[i].c_message, 60, "Trigger %d", i);
    config.action_msgs[i].i_noRounds = 3;
    config.action_msgs[i].i_display = 1;
    snprintf(config.auto_damage[i].c_description, 32, "Burn %d", i);
    config.auto_damage[i].i_noRounds = 2;
    config.auto_damage[i].flags.f_flag1 = -1;
    config.auto_damage[i].flags.f_flag5 = -1;
    config.auto_damage[i].i_doneRounds = 1;
    config.auto_damage[i].i_initiatorID = 3;
    config.auto_damage[i].i_type = 2;
    copyText(config.auto_damage[i].c_damage, "1d6");
  }
  for (int i = 0; i < 20; i++) {
    VORNmodifiers &m = config.action_mods[i];
    snprintf(m.c_message, 40, "Adjustment %d", i);
    m.i_noRounds = 4;
    m.i_idFollows = 2;
    m.i_whom[0] = -1;
    m.i_whom[1] = 3;
    m.i_whom[2] = NO_CREATURE;
    for (auto &part : m.i_data) part[0] = part[1] = part[2] = 2;
  }
  doTriggerAction(TA_REFRESH);
  doAdjustmentAction(AA_REFRESH);
  doAutoDamageAction(AD_REFRESH);
}

// Checks that every slot of the three tables is back to its empty form, both in the record and in
// the page list. Browser lines count from 1, so slot i is line i + 1.
void expectEffectsFree() {
  for (int i = 0; i < 10; i++) {
    const std::string name = "-- empty slot " + std::to_string(i);
    const VORNtriggers &t = config.action_msgs[i];
    EXPECT_EQ(t.c_message, name);
    EXPECT_EQ(t.i_noRounds, 0);
    EXPECT_EQ(t.i_display, 0);
    EXPECT_EQ(a_OTTriggerList->text(i + 1), name);
    const VORNdamage &d = config.auto_damage[i];
    EXPECT_EQ(d.c_description, name);
    EXPECT_EQ(d.i_whom[0], -1);
    EXPECT_EQ(d.i_initiatorID, -1);
    EXPECT_EQ(d.i_type, 0);
    EXPECT_EQ(d.i_noRounds, 0);
    EXPECT_EQ(d.i_doneRounds, 0);
    EXPECT_STREQ(d.c_damage, "");
    // The flag bits are read back as their first raw byte, so any flag set in it fails without
    // each one being named.
    unsigned char flags;
    memcpy(&flags, &d.flags, 1);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(a_OTADList->text(i + 1), name);
  }
  for (int i = 0; i < 20; i++) {
    const std::string name = "-- empty slot " + std::to_string(i);
    const VORNmodifiers &m = config.action_mods[i];
    EXPECT_EQ(m.c_message, name);
    EXPECT_EQ(m.i_noRounds, 0);
    EXPECT_EQ(m.i_idFollows, NO_CREATURE);
    EXPECT_EQ(m.i_whom[0], NO_CREATURE);
    EXPECT_EQ(m.i_whom[1], NO_CREATURE);
    // An empty adjustment holds 0, -1, 0 in every data triple, whatever fillEffects wrote there.
    for (const auto &part : m.i_data) {
      EXPECT_EQ(part[0], 0);
      EXPECT_EQ(part[1], -1);
      EXPECT_EQ(part[2], 0);
    }
    EXPECT_EQ(a_OTAdjustList->text(i + 1), name);
  }
}

class SpecialActions : public EffectsTest {};
}  // namespace

// The twelve lines and their descriptions are checked in order. The action code a line runs is its
// line number, as doAction shows.
TEST_F(SpecialActions, EveryLineSaysWhatItDoes) {
  const char *expected[12][2] = {
      {"Reset Players", "This will reset them back to full health"},
      {"Clean Players", "This currently does nothing"},
      {"Remove ALL Players", "This will remove all the players currently defined"},
      {"Reset Monsters", "This will reset them back to full health"},
      {"Clean Monsters", "This currently does nothing"},
      {"Remove ALL Monsters", "This will remove all the monsters currently defined"},
      {"Clear Triggers", "This will remove all the Triggers currently defined"},
      {"Clear Adjustments", "This will remove all the Adjustments currently defined"},
      {"Reset ALL for new combat",
       "This will reset the players/monsters to full health and\nclear any triggers/adjustments/auto-damages\n"
       "currently defined"},
      {"Set Monster HP based on HD", "This will calculate the monster's Hit Points based\non their Hit Dice"},
      {"Clear Auto-Damage", "This will remove all the Auto-Damages currently defined"},
      {"New day healing & spell slots",
       "This will heal all enabled players by LEVEL HPs and reset their\nspell slot counts"},
  };
  ASSERT_EQ(a_OOActionList->size(), 12);
  for (int i = 0; i < 12; i++) {
    EXPECT_STREQ(a_OOActionList->text(i + 1), expected[i][0]);
    selectLine(a_OOActionList, i + 1);
    EXPECT_STREQ(a_OOtherActionDescription->value(), expected[i][1]);
  }
  // After the loop the last line's description is shown. These two calls, one of them with -1,
  // must leave it as it is.
  setOtherActionDescription(12);
  setOtherActionDescription(-1);
  EXPECT_STREQ(a_OOtherActionDescription->value(), expected[11][1]);

  // "Do action" with no line chosen, and the codes that do nothing, change
  // nothing but still refresh the edit lists.
  hurt(0, "Ann", 20, 5);
  hurt(10, "Orc", 20, 5);
  // A copy of the whole record, so the adjustments can be compared byte for byte after the no-op
  // actions.
  VORNsystem config0 = config;
  a_OOActionList->deselect();
  press(a_OOtherAction);
  // The two "Clean" codes and codes outside the list must each return without changing anything.
  for (int code : {int(OA_CLEAN_PLAYERS), int(OA_CLEAN_MONSTERS), 12, 19, 21, -7}) doOtherAction(code);
  doAction(2);
  doAction(5);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 5);
  EXPECT_EQ(players[10].i_hp[HP_CUR], 5);
  EXPECT_EQ(memcmp(config.action_mods, config0.action_mods, sizeof config.action_mods), 0);
  EXPECT_EQ(browserLines(aEdit_players), (Lines{"New Player", "0 - Ann"}));
}

// Player slots are 0..9. "Reset Monsters" covers only 10..41, so slots 42 and 51 are copied first
// and must come through byte for byte unchanged, their disabled flag included.
TEST_F(SpecialActions, ResettingPlayersAndMonsters) {
  for (int s : {0, 3, 9}) hurt(s, "P", 20, 2);
  for (int s : {10, 25, 41, 42, 51}) hurt(s, "M", 30, 4).flags.f_disabled = -1;
  // An all-zero slot with only a maximum of 6 still gets its current hit points set to 6, so the
  // reset does not skip slots without a name.
  memset(&players[4], 0, sizeof players[4]);
  players[4].i_hp[HP_MAX] = 6;  // a slot with no name is reset as well
  VORNplayer slot42 = players[42], slot51 = players[51];

  doAction(1);  // "Reset Players"
  for (int s : {0, 3, 9}) {
    EXPECT_TRUE(isFresh(players[s])) << s;
    EXPECT_EQ(players[s].i_initiative[1], 0);
    EXPECT_EQ(players[s].i_whomAttacked[11][1], 5);  // only the defender of each attack is forgotten
  }
  EXPECT_EQ(players[4].i_hp[HP_CUR], 6);
  // Resetting players leaves the first monster slot at its 4 hit points.
  EXPECT_EQ(players[10].i_hp[HP_CUR], 4);

  // Every slot of 10..41 gets a bare d20 as its new initiative.
  init16At(4242);
  // Seeding at 4242 and drawing 32 d20s gives the rolls in slot order; the reseed then lets the
  // action draw the same numbers. Slot 10 should get rolls[0] and slot 41 rolls[31], with no
  // initiative modifier added.
  int rolls[32];
  for (int &r : rolls) r = getRND(20);
  init16At(4242);
  doAction(4);  // "Reset Monsters": slots 10..41 only
  for (int s = 10; s <= 41; s++) {
    EXPECT_TRUE(isFresh(players[s])) << s;
    EXPECT_FALSE(players[s].flags.f_disabled) << s;
    EXPECT_EQ(players[s].i_initiative[1], rolls[s - 10]) << s;
  }
  EXPECT_EQ(memcmp(&players[42], &slot42, sizeof slot42), 0);
  EXPECT_EQ(memcmp(&players[51], &slot51, sizeof slot51), 0);
}

// Removing players asks first: answer 1 keeps them, answer 0 wipes every byte of slots 0..9, Zed
// at 9 included, while the monster in slot 10 stays. Removing monsters asks nothing and wipes
// slots 10..51, further than the reset reaches.
TEST_F(SpecialActions, RemovingPlayersIsAskedAndMonstersAreNot) {
  hurt(0, "Ann", 10, 10);
  hurt(9, "Zed", 10, 10);
  hurt(10, "Orc", 10, 10);
  hurt(51, "Imp", 10, 10);
  answerAreYouSure(1);  // "No"
  doAction(3);
  EXPECT_STREQ(AYSMessage->value(), "Really remove all players ?");
  EXPECT_STREQ(players[0].c_name, "0 - Ann");
  answerAreYouSure(0);
  doAction(3);
  VORNplayer zero;
  memset(&zero, 0, sizeof zero);
  for (int s = 0; s < 10; s++) EXPECT_EQ(memcmp(&players[s], &zero, sizeof zero), 0) << s;
  EXPECT_EQ(browserLines(aEdit_players), (Lines{"New Player"}));
  EXPECT_STREQ(players[10].c_name, "A - Orc");

  doAction(6);  // "Remove ALL Monsters", without a question
  for (int s = 10; s < 52; s++) EXPECT_EQ(memcmp(&players[s], &zero, sizeof zero), 0) << s;
  EXPECT_EQ(browserLines(aEdit_monsters), (Lines{"New Monster"}));
}

// Each clear empties only its own table, as the untouched slot 4 of the next table shows after
// each step. Only after all three is every slot free.
TEST_F(SpecialActions, ClearingEachEffectTable) {
  fillEffects();
  doAction(7);  // "Clear Triggers"
  EXPECT_STREQ(config.action_msgs[4].c_message, "-- empty slot 4");
  EXPECT_STREQ(config.action_mods[4].c_message, "Adjustment 4");
  doAction(8);  // "Clear Adjustments"
  EXPECT_STREQ(config.auto_damage[4].c_description, "Burn 4");
  doAction(11);  // "Clear Auto-Damage"
  expectEffectsFree();
}

// Only enabled monsters with hit dice are rolled. The imp's dice field is filled with '1' to its
// end, with no terminator. The disabled monster, the one with no dice and the player keep their
// points.
TEST_F(SpecialActions, MonsterHitPointsFromTheirHitDice) {
  VORNplayer &orc = setUpCreature(10, "Orc", 5, 1);
  copyText(orc.c_hitDice, "3d8+6");
  VORNplayer &imp = setUpCreature(45, "Imp", 5, 1);
  memset(imp.c_hitDice, '1', sizeof imp.c_hitDice);  // no end, as a file may hold it
  VORNplayer &off = setUpCreature(11, "Off", 5, 1);
  copyText(off.c_hitDice, "9d8");
  off.flags.f_disabled = -1;
  VORNplayer &none = setUpCreature(12, "Shade", 7, 3);  // no hit dice: kept as it is
  VORNplayer &ann = setUpCreature(0, "Ann", 5, 1);
  copyText(ann.c_hitDice, "2d4");

  // Seeding at 99 and rolling twice gives the first and second results; the reseed lets the
  // action's orc roll match the first.
  init16At(99);
  int first = parseDice("3d8+6");
  int second = parseDice("3d8+6");
  init16At(99);
  doAction(10);
  EXPECT_EQ(orc.i_hp[HP_MAX], first);
  EXPECT_EQ(orc.i_hp[HP_CUR], first);
  char dice[20];
  copyText(dice, imp.c_hitDice);
  EXPECT_EQ(imp.i_hp[HP_MAX], parseDice(dice));
  EXPECT_EQ(off.i_hp[HP_MAX], 5);
  EXPECT_EQ(none.i_hp[HP_MAX], 7);
  EXPECT_EQ(none.i_hp[HP_CUR], 3);
  EXPECT_EQ(ann.i_hp[HP_MAX], 5);

  // Run again: a fresh roll, the next of the generator.
  doAction(10);
  EXPECT_EQ(orc.i_hp[HP_MAX], second);
}

// A new day heals each enabled player by the total of their four levels, capped at the maximum.
// For example 3 + (4 + 2) = 9; 18 + 6 = 24 becomes 20; and -5 + 4 = -1 stays below zero.
TEST_F(SpecialActions, NewDayHealsByLevelAndRefillsSpellSlots) {
  struct Case {
    int cur, max;
    int levels[4];
    int expected;
  } cases[] = {
      {3, 20, {4, 2, 0, 0}, 9},
      {18, 20, {4, 2, 0, 0}, 20},
      {-5, 20, {1, 1, 1, 1}, -1},
  };
  for (int i = 0; i < 3; i++) {
    VORNplayer &p = hurt(i, "P", cases[i].max, cases[i].cur);
    memcpy(p.i_levels, cases[i].levels, sizeof p.i_levels);
  }
  VORNplayer &caster = players[0];
  // Spell row 0 is refilled from 1 to its maximum of 4. Row 3, with a maximum of -1 and 2 left,
  // must read back 0 for both.
  setSpellMax(caster.spellsAvailable, 0, 4);
  setSpellCur(caster.spellsAvailable, 0, 1);
  setSpellMax(caster.spellsAvailable, 3, -1);
  setSpellCur(caster.spellsAvailable, 3, 2);
  // A disabled player and a monster are both left hurt and stunned.
  VORNplayer &off = hurt(5, "Off", 20, 2);
  off.flags.f_disabled = -1;
  VORNplayer &orc = hurt(10, "Orc", 20, 2);
  fillEffects();
  config.i_roundCount = 9;

  doAction(12);
  for (int i = 0; i < 3; i++) {
    const VORNplayer &p = players[i];
    EXPECT_EQ(p.i_hp[HP_CUR], cases[i].expected) << i;
    EXPECT_EQ(p.i_inactive + p.i_stun + p.i_doneAttacks + p.i_bleeding, 0) << i;
    EXPECT_EQ(p.w_weapons[7].i_doneAttacks, 0);
    EXPECT_EQ(p.i_whomAttacked[3][0], -1);
    // Non-lethal damage, temporary hit points and the stabilised flag stay.
    EXPECT_EQ(p.i_hp[HP_NL], 3);
    EXPECT_EQ(p.i_hp[HP_TMP], 4);
    EXPECT_TRUE(p.flags.f_isStabilised);
  }
  EXPECT_EQ(getSpellMax(caster.spellsAvailable, 0), 4);
  EXPECT_EQ(getSpellCur(caster.spellsAvailable, 0), 4);
  EXPECT_EQ(getSpellMax(caster.spellsAvailable, 3), 0);
  EXPECT_EQ(getSpellCur(caster.spellsAvailable, 3), 0);
  EXPECT_EQ(off.i_hp[HP_CUR], 2);
  EXPECT_EQ(off.i_stun, 1);
  EXPECT_EQ(orc.i_hp[HP_CUR], 2);
  expectEffectsFree();
  // The round count starts again at 1, and the settings field shows it.
  EXPECT_EQ(config.i_roundCount, 1);
  EXPECT_STREQ(aSys_Rounds->value(), "1");
}

// The new-day button heals Ann by her level, 3 + 2 = 5, and leaves the orc at 4. The new-combat
// button restores players and monsters 10..41 to full but leaves slot 42. Both clear the effects
// and set the round to 1.
TEST_F(SpecialActions, TheResetButtonsOfTheSettings) {
  hurt(0, "Ann", 20, 3).i_levels[0] = 2;
  hurt(10, "Orc", 30, 4);
  hurt(42, "Imp", 30, 4);
  fillEffects();
  config.i_roundCount = 7;
  press(aSys_Reset4NewDay);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 5);
  EXPECT_EQ(players[10].i_hp[HP_CUR], 4);
  EXPECT_EQ(config.i_roundCount, 1);
  expectEffectsFree();

  fillEffects();
  config.i_roundCount = 7;
  // The field shows 7 first, so the later check proves the button rewrote it.
  typeInto(aSys_Rounds, "7");
  press(aSys_Reset4NewCombat);
  EXPECT_TRUE(isFresh(players[0]));
  EXPECT_TRUE(isFresh(players[10]));
  EXPECT_EQ(players[42].i_hp[HP_CUR], 4);
  expectEffectsFree();
  EXPECT_EQ(config.i_roundCount, 1);
  EXPECT_STREQ(aSys_Rounds->value(), "1");
}

// With initiative rolls on, each creature gets a d20 plus its modifier in i_initiative[0]. Ann's
// lands in 3..22 and the orc's in 2..21, and each slot goes into the initiative input list at its
// own index.
TEST_F(SpecialActions, ANewCombatRollsNewInitiatives) {
  setUpCreature(0, "Ann", 20, 20).i_initiative[0] = 2;
  setUpCreature(10, "Orc", 20, 20).i_initiative[0] = 1;
  players[0].i_initiative[1] = players[10].i_initiative[1] = 99;
  config.flags.f_rollInitRolls = -1;
  press(aSys_Reset4NewCombat);
  // Both are rolled and offered on the Initiatives tab, waiting to be
  // corrected and accepted.
  for (int s : {0, 10}) {
    EXPECT_GE(players[s].i_initiative[1], 1 + players[s].i_initiative[0]) << s;
    EXPECT_LE(players[s].i_initiative[1], 20 + players[s].i_initiative[0]) << s;
  }
  EXPECT_EQ(config.i_idList[IDL_INITINPUTS][0], 0);
  EXPECT_EQ(config.i_idList[IDL_INITINPUTS][10], 10);
}

// The status list shows each enabled creature on a fixed-width line, with players first and
// monsters after a blank line. Levels are summed (3 + 2 gives Lvl:5), the first XP value follows
// in brackets, and a challenge rating of 0.5 reads "1/2". An adjustment for all creatures is set
// up to show that effective hit points are not used.
TEST_F(SpecialActions, TheStatusListShowsNaturalHitPoints) {
  config.i_roundCount = 4;
  VORNplayer &ann = setUpCreature(0, "Ann", 20, -2);
  ann.i_hp[HP_NL] = 1;
  ann.i_armorClass[0] = 15;
  ann.i_armorClass[1] = 11;
  ann.i_armorClass[2] = 13;
  ann.i_bleeding = 1;
  ann.flags.f_isStabilised = -1;
  ann.i_levels[0] = 3;
  ann.i_levels[2] = 2;
  ann.i_xp[0] = 12000;
  VORNplayer &bob = setUpCreature(1, "Bob", 8, 0);
  // In an FLTK browser line, "@." ends the format codes, so the text after it, even one starting
  // with "@", is shown as it is.
  copyText(bob.c_name, "@Bob");  // a name that looks like a format code
  bob.i_stun = 2;
  setUpCreature(2, "Cid", 8, 8).flags.f_disabled = -1;  // not shown
  setUpCreature(3, "A name much longer than the column allows", 10, 7).i_inactive = 1;
  // Effective hit points do not count here.
  config.action_mods[0].i_noRounds = 3;
  config.action_mods[0].i_whom[0] = -1;
  config.action_mods[0].i_whom[1] = NO_CREATURE;
  config.action_mods[0].i_data[0][0] = 5;
  config.action_mods[0].i_data[0][1] = 6;
  config.action_mods[0].i_data[0][2] = 9;
  setUpCreature(10, "Orc", 11, 11).f_challengeRating = 0.5f;
  setUpCreature(11, "Ogre", 29, 30).f_challengeRating = 3.0f;

  press(a_OStatusRefresh);
  // Pads a name to the 25-character column. Longer names are cut at 25, as the third line shows.
  auto col = [](std::string name) { return name + std::string(25 - name.size(), ' '); };
  EXPECT_EQ(browserLines(a_OStatusList),
            (Lines{
                "Round : 4",
                "",
                "@B223@." + col("0 - Ann") + " HP:-2 /20 /1   -20%  AC:15/11/13  Bld:1  Stn:0  Ina:0  Sbl:-1 Lvl:5 (12000)",
                "@." + col("@Bob") + " HP:0  /8  /0     0%  AC:0 /0 /0   Bld:0  Stn:2  Ina:0  Sbl:0  Lvl:0 (0)",
                "3 - A name much longer th HP:7  /10 /0    70%  AC:0 /0 /0   Bld:0  Stn:0  Ina:1  Sbl:0  Lvl:0 (0)",
                "",
                "@B95@." + col("A - Orc") + " HP:11 /11 /0   100%  AC:0 /0 /0   Bld:0  Stn:0  Ina:0  Sbl:0  CR:1/2",
                col("B - Ogre") + " HP:30 /29 /0   103%  AC:0 /0 /0   Bld:0  Stn:0  Ina:0  Sbl:0  CR:3",
            }));
  // A fixed-width font keeps the padded columns lined up.
  EXPECT_EQ(a_OStatusList->textfont(), FL_COURIER);
}
