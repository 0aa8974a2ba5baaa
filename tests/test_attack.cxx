// Melee and ranged attacks: the attack bonus, the combat modifiers, judging
// the roll, applying an accepted attack, the hit-point alerts, counting and
// remembering attacks, and inputs that hold anything.
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "combat/attack.h"
#include "combat/combattab.h"
#include "records/vornfiles.h"
#include "tests/combatutil.h"

namespace {
using Lines = std::vector<std::string>;

// The alert counts as showing only while its window exists and is shown, so alertText returns an
// empty string both when no alert was ever made and when one was hidden, and the tests' expected
// "" means that no alert is visible.
bool alertShown() { return alertWindow && alertWindow->shown(); }
std::string alertText() { return alertShown() ? alertMessage->value() : ""; }
}  // namespace

// Fixture with three creatures: Ann in slot 0 with a Sword, the orc in slot 10 with an Axe and two
// attacks a round, and the Imp in slot 11 with no weapon. The order of play is orc, Ann, Imp,
// which is why the orc heads the initiator list in the tests.
class Attack : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    VORNplayer &ann = makeCreature(0, "Ann", 50, 50);
    makeWeapon(ann, 0, "Sword", "5", "19-20/x2", {4});
    VORNplayer &orc = makeCreature(10, "Orc", 30, 30);
    makeWeapon(orc, 0, "Axe", "5", "19-20/x2", {6});
    // With two attacks a round, one accepted attack leaves "  1" in the attacks-left output.
    orc.i_noAttacks = 2;
    makeCreature(11, "Imp", 20, 20);
    setOrder({10, 0, 11});
  }

  // Initiator, melee, its first weapon and a defender, through the lists.
  void prepare(int attacker, int defender, int type = ACT_MELEE) {
    // Each choice fills or enables the next list, so the display must be reset to choosing an
    // initiator first and the four choices must come in this order.
    setCombatDisplay(CD_CHOOSE_INITIATOR);
    chooseInitiator(attacker);
    chooseAction(type);
    chooseWeapon(0);
    chooseDefender(defender);
  }

  // The orc's next melee blow on Ann, who has these hit points, ready to
  // accept: the damage typed, no adjustment.
  void prepareOrcBlowOnAnn(int cur, int temporary, const char *damage, bool subdual) {
    // Hides an alert left from an earlier case, so alertText can only report an alert raised by
    // this blow.
    if (alertWindow) alertWindow->hide();
    VORNplayer &ann = players[0];
    ann.i_hp[HP_CUR] = cur;
    ann.i_hp[HP_TMP] = temporary;
    ann.i_hp[HP_NL] = 0;
    // Marking her stabilised keeps the bleeding question out of the way, as in the threshold test.
    ann.flags.f_isStabilised = -1;
    // Resets the orc's count so that every case starts from his first attack of the round.
    players[10].i_doneAttacks = 0;
    prepare(10, 0);
    if (subdual) clickLine(a_CTSpecialAttacks, 2);
    typeInto(a_CTMeleeDamage, damage);
    // A zero adjustment makes the damage taken equal to the damage typed.
    typeInto(a_CTMeleeDmgAdjustments, "0");
  }
};

// Judging by the cases, the bonus for the next attack is the slot that matches the attacks already
// done. Zero slots fall through to a later positive slot, so 5/0/0/2 gives 2 for the second
// attack. Counts past the last slot repeat the last positive bonus. When no slot is above 0, the
// first slot holds for every attack.
TEST(AttackBonus, TheWeaponsBonusForItsNextAttackThisRound) {
  struct Case {
    std::vector<int> bonuses;
    std::vector<int> perAttack;  // done attacks 0, 1, 2 ...
  } cases[] = {
      {{8, 3, 0, 0}, {8, 3, 3, 3, 3, 3}},
      {{6, 1, 0, 0}, {6, 1, 1, 1, 1}},
      {{11, 6, 1, 0}, {11, 6, 1, 1, 1}},
      {{16, 11, 6, 1}, {16, 11, 6, 1, 1, 1}},
      {{5, 0, 0, 2}, {5, 2, 2, 2, 2}},
      {{0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {{-2, 0, 0, 0}, {-2, -2, -2, -2}},
      {{-2, -7, 0, 0}, {-2, -2, -2, -2}},  // no bonus above 0: the first
  };
  // Clears every creature so that only the slots set below can affect the result.
  memset(players, 0, sizeof players);
  for (const Case &c : cases) {
    VORNweapon &w = players[4].w_weapons[2];
    for (int i = 0; i < 4; i++) w.i_attackBonus[i] = static_cast<signed char>(c.bonuses[i]);
    for (size_t done = 0; done < c.perAttack.size(); done++) {
      w.i_doneAttacks = static_cast<int>(done);
      EXPECT_EQ(getWeaponAttackBonus(4, 2), c.perAttack[done])
          << "bonuses " << c.bonuses[0] << "/" << c.bonuses[1] << "/" << c.bonuses[2] << "/" << c.bonuses[3]
          << ", attack " << done + 1;
    }
  }
  // Counts and slots from a file can hold anything.
  players[4].w_weapons[2].i_doneAttacks = -3;
  // A count of -3 falls back on the first slot, so the result is 9.
  players[4].w_weapons[2].i_attackBonus[0] = 9;
  EXPECT_EQ(getWeaponAttackBonus(4, 2), 9);
  // A weapon or creature index that the function rejects gives a bonus of 0, not a read from
  // outside the tables.
  EXPECT_EQ(getWeaponAttackBonus(4, 12), 0);
  EXPECT_EQ(getWeaponAttackBonus(-1, 0), 0);
  EXPECT_EQ(getWeaponAttackBonus(54, 0), 0);
}

// The roll hits when roll + BAB + BAB mods is at least A/C + A/C mods. For example 9 + 5 + 1 = 15
// against 15 + 0 hits, while 8 misses. A monster's hit fills in its weapon damage ("5"), and a
// confirmed critical multiplies it: 19-20/x2 gives 10, and the default 20 x3 gives 15. A player's
// threat asks for a further roll unless all rolls are made. A target that ignores criticals turns
// a threat into a plain hit.
TEST_F(Attack, TheRollIsJudgedByItsMarginNaturalsAndCriticals) {
  const char *HIT = "@B63@.!!! Success ... you've hit them !!!";
  const char *MISS = "!!! You've missed them ... bad luck !!!";
  const char *CRITICAL = "@B88@.!!! A CRITICAL Success ... you smacked 'em bad !!!";
  const char *ALMOST = "!!! Almost a CRITICAL Success ... bad luck !!!";
  const char *POSSIBLE = "@B88@.!!! A possible CRITICAL Success ... roll again !!!";
  struct Case {
    const char *what;
    int attacker;
    bool oneMissTwentyHits, ignoreCrits, rollAll;
    const char *critical;
    const char *bab, *babMods, *ac, *acMods, *roll;
    const char *outcome, *damage;
  } cases[] = {
      {"margin 0 hits", 10, false, false, false, "", "5", "1", "15", "0", "9", HIT, "5"},
      {"margin -1 misses", 10, false, false, false, "", "5", "1", "15", "0", "8", MISS, ""},
      {"a player's hit leaves the damage to the table", 0, false, false, false, "", "5", "1", "15", "0", "9", HIT, ""},
      {"A/C Mods count against", 10, false, false, false, "", "5", "1", "15", "1", "9", MISS, ""},
      {"natural 20 always hits", 10, true, true, false, "", "5", "0", "40", "0", "20", HIT, "5"},
      {"natural 1 always misses", 10, true, false, false, "", "5", "0", "0", "0", "1", MISS, ""},
      {"without the flag a 20 can miss", 10, false, false, false, "", "5", "0", "40", "0", "20", MISS, ""},
      {"without the flag a 1 can hit", 10, false, false, false, "", "5", "0", "0", "0", "1", HIT, "5"},
      {"a threat that a monster confirms", 10, false, false, false, "19-20/x2", "30", "0", "10", "0", "19", CRITICAL,
       "10"},
      {"the default critical is 20 x3", 10, false, false, false, "", "30", "0", "10", "0", "20", CRITICAL, "15"},
      {"a threat that cannot be confirmed", 10, true, false, false, "", "0", "0", "40", "0", "20", ALMOST, "5"},
      {"a player's threat", 0, false, false, false, "19-20/x2", "30", "0", "10", "0", "19", POSSIBLE, ""},
      {"a player with all rolls made", 0, false, false, true, "19-20/x2", "30", "0", "10", "0", "19", CRITICAL, "10"},
      {"a defender that ignores criticals", 10, false, true, false, "19-20/x2", "30", "0", "10", "0", "19", HIT, "5"},
      {"a player against one that ignores criticals", 0, false, true, false, "19-20/x2", "30", "0", "10", "0", "19",
       HIT, ""},
      {"outside the threat range", 10, false, false, false, "19-20/x2", "30", "0", "10", "0", "18", HIT, "5"},
      {"what is no number counts 0", 10, false, false, false, "", "abc", "", "x5", " ", "3", HIT, "5"},
      {"a sign and digits up to the first other character", 10, false, false, false, "", "+2", "-1", "4oops", "0",
       "3", HIT, "5"},
  };
  for (const Case &c : cases) {
    // The orc attacks Ann, and Ann attacks the Imp, so the defender is never the attacker.
    int defender = c.attacker == 0 ? 11 : 0;
    config.flags.f_oneMissTwentyHits = c.oneMissTwentyHits ? -1 : 0;
    config.flags.f_rollAllRolls = c.rollAll ? -1 : 0;
    players[defender].flags.f_ignoreCriticals = c.ignoreCrits ? -1 : 0;
    // An empty critical string makes the weapon use the default threat of 20 x3.
    copyText(players[c.attacker].w_weapons[0].c_critical, c.critical);
    prepare(c.attacker, defender);
    typeInto(a_CTMeleeBAB, c.bab);
    typeInto(a_CTMeleeBABAdjustments, c.babMods);
    typeInto(a_CTMeleeAC, c.ac);
    typeInto(a_CTMeleeACAdjustments, c.acMods);
    typeInto(a_CTMeleeRoll, c.roll);
    // Damage of 99 and stun of 1 are typed first to show that Calc rewrites the damage or empties
    // it, and always empties stun.
    typeInto(a_CTMeleeDamage, "99");
    typeInto(a_CTMeleeStun, "1");
    press(a_CTCalc1);
    EXPECT_EQ(message(4), c.outcome) << c.what;
    EXPECT_STREQ(a_CTMeleeDamage->value(), c.damage) << c.what << ": damage mods are never included";
    EXPECT_STREQ(a_CTMeleeStun->value(), "") << c.what;
  }
}

// Without a chosen weapon, Calc only raises an alert: the typed damage stays and no outcome
// message is shown.
TEST_F(Attack, CalcWithoutAWeaponAsksForOne) {
  setCombatDisplay(CD_CHOOSE_INITIATOR);
  chooseInitiator(10);
  chooseAction(ACT_MELEE);
  // Choosing the action alone leaves no weapon selected.
  ASSERT_EQ(config.i_actionWeaponSelected, -1);
  typeInto(a_CTMeleeDamage, "7");
  press(a_CTCalc1);
  EXPECT_EQ(alertText(), "Please select a Weapon to use !!!");
  EXPECT_STREQ(a_CTMeleeDamage->value(), "7");
  EXPECT_EQ(message(4), "");

  // The d20 button rolls a new d20.
  for (int i = 0; i < 30; i++) {
    // Thirty presses check that each roll of the d20 button stays within 1 to 20.
    press(a_CTRollD20);
    int roll = readInt(a_CTMeleeRoll->value());
    ASSERT_GE(roll, 1);
    ASSERT_LE(roll, 20);
  }
}

// The mods are added only to non-zero damage, and they are added before the reduction. For example
// 8 + 4 = 12, less 10, leaves 2, and a reduction larger than the damage leaves 0 rather than
// healing. Only reduction kind 1 is applied, and a weapon whose magical bonus reaches the needed
// one passes it. Subdual damage and mods (6 + 1 = 7) go to non-lethal damage instead of current
// hit points.
TEST_F(Attack, AcceptingAppliesDamageModsReductionAndSubdual) {
  struct Case {
    const char *what;
    const char *damage, *mods;
    short drType, drAmount, drNeeded;
    int magic;
    bool subdual;
    int lost, nonLethal;
  } cases[] = {
      {"damage 0: the mods are not added", "0", "3", 0, 0, 0, 0, false, 0, 0},
      {"damage 5 with mods 3", "5", "3", 0, 0, 0, 0, false, 8, 0},
      {"magic reduction against a +0 weapon", "14", "0", 1, 10, 1, 0, false, 4, 0},
      {"a +1 weapon passes the reduction", "14", "0", 1, 10, 1, 1, false, 14, 0},
      {"reduction above the damage", "8", "0", 1, 10, 1, 0, false, 0, 0},
      {"the mods count before the reduction", "8", "4", 1, 10, 1, 0, false, 2, 0},
      {"any other kind is left to the game master", "14", "0", 3, 10, 1, 0, false, 14, 0},
      {"subdual damage is non-lethal", "6", "1", 0, 0, 0, 0, true, 0, 7},
      {"negative damage heals", "-4", "0", 0, 0, 0, 0, false, -4, 0},
  };
  VORNplayer &ann = players[0];
  for (const Case &c : cases) {
    ann.i_hp[HP_CUR] = 50;
    ann.i_hp[HP_NL] = 0;
    // Slot 0 holds the reduction kind, slot 1 the amount and slot 2 the weapon bonus needed to
    // pass it.
    ann.i_damageReduction[0] = c.drType;
    ann.i_damageReduction[1] = c.drAmount;
    ann.i_damageReduction[2] = c.drNeeded;
    players[10].w_weapons[0].i_magicalBonus = c.magic;
    players[10].i_doneAttacks = 0;
    prepare(10, 0);
    if (c.subdual) clickLine(a_CTSpecialAttacks, 2);
    typeInto(a_CTMeleeDamage, c.damage);
    typeInto(a_CTMeleeDmgAdjustments, c.mods);
    press(a_CTthisAttack);
    EXPECT_EQ(ann.i_hp[HP_CUR], 50 - c.lost) << c.what;
    EXPECT_EQ(ann.i_hp[HP_NL], c.nonLethal) << c.what;
  }
}

// Lethal damage is taken from the temporary hit points first. For 4 current + 3 temporary hit for
// 6, the 3 temporary go and 3 current go, leaving 1. Subdual damage leaves both current and
// temporary hit points and is added to non-lethal damage.
TEST_F(Attack, TemporaryHitPointsTakeLethalDamageFirstAndSubdualLeavesThem) {
  struct Case {
    const char *what;
    int cur, temporary;
    const char *damage;
    bool subdual;
    int curAfter, temporaryAfter, nonLethalAfter;
  } cases[] = {
      {"4 current + 10 temporary hit for 6: no alert", 4, 10, "6", false, 4, 4, 0},
      {"more than the temporary ones", 4, 3, "6", false, 1, 0, 0},
      {"none left", 4, 0, "6", false, -2, 0, 0},
      {"subdual damage is non-lethal: the temporary ones stay", 4, 10, "6", true, 4, 10, 6},
  };
  const VORNplayer &ann = players[0];
  for (const Case &c : cases) {
    prepareOrcBlowOnAnn(c.cur, c.temporary, c.damage, c.subdual);
    // The log size is taken before the attack, so the search below only looks at text this attack
    // appended.
    size_t logged = logText(dir).size();
    press(a_CTthisAttack);
    EXPECT_EQ(ann.i_hp[HP_CUR], c.curAfter) << c.what;
    EXPECT_EQ(ann.i_hp[HP_TMP], c.temporaryAfter) << c.what;
    EXPECT_EQ(ann.i_hp[HP_NL], c.nonLethalAfter) << c.what;
    if (c.temporary == 10 && !c.subdual) {
      EXPECT_EQ(alertText(), "") << c.what;
      // The logged Cur is the current hit points alone, 4, without the 4 temporary ones that are
      // left.
      EXPECT_NE(logText(dir).find("(HP:6 Bd:0 St:0 In:0) Cur:4", logged), std::string::npos) << c.what;
    }
  }
}

// Damage of 0 leaves a stabilised creature stabilised. Any damage ends it unless the creature
// stabilises itself.
TEST_F(Attack, TakingDamageEndsStabilisationUnlessTheCreatureStabilisesItself) {
  struct Case {
    const char *damage;
    bool autoStabilise;
    bool stable;
  } cases[] = {{"0", false, true}, {"3", false, false}, {"3", true, true}};
  VORNplayer &ann = players[0];
  for (const Case &c : cases) {
    ann.flags.f_isStabilised = -1;
    ann.flags.f_autoStablise = c.autoStabilise ? -1 : 0;
    prepare(10, 0);
    typeInto(a_CTMeleeDamage, c.damage);
    typeInto(a_CTMeleeDmgAdjustments, "0");
    typeInto(a_CTMeleeBleeding, "2");
    typeInto(a_CTMeleeStun, "1");
    typeInto(a_CTMeleeInactive, "3");
    // The conditions are read before accepting so the checks below can test that the typed amounts
    // were added.
    int bleeding = ann.i_bleeding, stun = ann.i_stun, inactive = ann.i_inactive;
    press(a_CTthisAttack);
    EXPECT_EQ(ann.flags.f_isStabilised != 0, c.stable) << "damage " << c.damage;
    // Conditions are added also without damage.
    EXPECT_EQ(ann.i_bleeding, bleeding + 2);
    EXPECT_EQ(ann.i_stun, stun + 1);
    EXPECT_EQ(ann.i_inactive, inactive + 3);
  }
}

// Reading the cases with both marks at 0: a fall to 0 down to -4 makes Ann unconscious, -5 to -9
// makes her whupped bad, and -10 or below splats her (3 - 13 = -10). With the unconscious mark at
// -1, reaching 0 makes her disabled instead. Starting already past a mark raises nothing, even
// when -2 falls to -5.
TEST_F(Attack, CrossingAHitPointThresholdRaisesItsAlert) {
  struct Case {
    int hp, tempHp, disabledAt, unconAt;
    const char *damage;
    const char *alert;
  } cases[] = {
      {3, 0, 0, 0, "10", "0 - Ann is now whupped bad !!"},
      {3, 0, 0, 0, "15", "0 - Ann is now splatted (truely DEAD!) !!"},
      {3, 0, 0, 0, "3", "0 - Ann is now unconcious !!"},
      {3, 0, 0, 0, "7", "0 - Ann is now unconcious !!"},    // -4
      {3, 0, 0, 0, "8", "0 - Ann is now whupped bad !!"},   // -5
      {3, 0, 0, 0, "12", "0 - Ann is now whupped bad !!"},  // -9
      {3, 0, 0, 0, "13", "0 - Ann is now splatted (truely DEAD!) !!"},
      {-2, 0, 0, 0, "3", ""},  // already unconscious
      {5, 0, 0, -1, "5", "0 - Ann is now disabled !!"},
      {0, 0, 0, -5, "2", ""},  // already disabled, not yet unconscious
      {6, 0, 0, -1, "2", ""},
      // The temporary hit points take the blow: she still stands.
      {2, 4, 0, -1, "3", ""},
  };
  VORNplayer &ann = players[0];
  for (const Case &c : cases) {
    ann.i_hp[HP_CUR] = c.hp;
    ann.i_hp[HP_TMP] = c.tempHp;
    ann.i_disabledAt = c.disabledAt;
    ann.i_unconciousAt = c.unconAt;
    ann.flags.f_isStabilised = -1;  // no bleeding question
    ann.i_bleeding = 0;
    prepare(10, 0);
    // The alert is hidden after prepare, so only the accept below can show one.
    if (alertWindow) alertWindow->hide();
    typeInto(a_CTMeleeDamage, c.damage);
    typeInto(a_CTMeleeDmgAdjustments, "0");
    press(a_CTthisAttack);
    EXPECT_EQ(alertText(), c.alert) << "from " << c.hp << " hit for " << c.damage;
  }
}

// The alert compares effective hit points before and after: temporary hit
// points that keep a creature up keep it unannounced, and a subdual hit that
// drops it is announced.
TEST_F(Attack, TheAlertTellsWhereTheEffectiveHitPointsFell) {
  // With 3 current + 5 temporary = 8, a blow of 4 leaves 4 and raises no alert, while a blow of 9
  // leaves -1 and she is unconscious. For subdual, 10 current against 15 non-lethal counts as -5,
  // and against 10 it counts as 0, which makes her disabled.
  struct Case {
    const char *what;
    int cur, temporary;
    const char *damage;
    bool subdual;
    const char *alert;
  } cases[] = {
      {"3 current + 5 temporary hit for 4", 3, 5, "4", false, ""},
      {"3 current + 5 temporary hit for 9", 3, 5, "9", false, "0 - Ann is now unconcious !!"},
      {"a subdual hit to -5 effective", 10, 0, "15", true, "0 - Ann is now whupped bad !!"},
      {"a subdual hit to 0", 10, 0, "10", true, "0 - Ann is now disabled !!"},
  };
  for (const Case &c : cases) {
    prepareOrcBlowOnAnn(c.cur, c.temporary, c.damage, c.subdual);
    press(a_CTthisAttack);
    EXPECT_EQ(alertText(), c.alert) << c.what;
  }
}

// One accepted blow of 8 counts the attack for the creature and for the weapon, records Ann (slot
// 0) in the first memory entry and leaves -1 in the next entry. It lowers Ann from 50 to 42, logs
// the conditions and prepares the next attack.
TEST_F(Attack, AcceptedAttacksAreCountedRememberedAndLogged) {
  VORNplayer &orc = players[10];
  prepare(10, 0);
  EXPECT_FALSE(a_CTallAttacksDone->active_r()) << "nothing accepted yet";
  typeInto(a_CTMeleeDamage, "8");
  typeInto(a_CTMeleeDmgAdjustments, "0");
  typeInto(a_CTMeleeBleeding, "1");
  typeInto(a_CTMeleeStun, "2");
  typeInto(a_CTMeleeInactive, "3");
  press(a_CTthisAttack);
  EXPECT_EQ(orc.i_doneAttacks, 1);
  EXPECT_EQ(orc.w_weapons[0].i_doneAttacks, 1);
  EXPECT_EQ(orc.i_whomAttacked[0][0], 0);
  EXPECT_EQ(orc.i_whomAttacked[0][1], 0);
  EXPECT_EQ(orc.i_whomAttacked[1][0], -1);
  EXPECT_STREQ(a_CTAttacksLeft->value(), "  1");
  EXPECT_NE(logText(dir).find("Melee: A - Orc -> 0 - Ann (HP:8 Bd:1 St:2 In:3) Cur:42\n"), std::string::npos);
  // The next attack is prepared at once: inputs emptied, a new roll.
  EXPECT_TRUE(a_CTallAttacksDone->active_r());
  EXPECT_TRUE(a_CTMelee->active_r());
  EXPECT_STREQ(a_CTMeleeDamage->value(), "");
  EXPECT_STREQ(a_CTMeleeBleeding->value(), "");
  EXPECT_NE(std::string(a_CTMeleeRoll->value()), "");
  // The defender for the next attack is proposed from the attack with the same number in the last
  // round, and none was made.
  EXPECT_EQ(config.i_actionRecvID, -1) << "no attack was made as the second one last round";

  // An attack of opportunity is applied and logged, not counted.
  chooseWeapon(0);
  chooseDefender(11);
  clickLine(a_CTSpecialAttacks, 1);
  typeInto(a_CTMeleeDamage, "4");
  press(a_CTthisAttack);
  EXPECT_EQ(players[11].i_hp[HP_CUR], 16);
  EXPECT_EQ(orc.i_doneAttacks, 1);
  EXPECT_EQ(orc.w_weapons[0].i_doneAttacks, 1);
  EXPECT_EQ(orc.i_whomAttacked[1][0], -1);
  EXPECT_STREQ(a_CTAttacksLeft->value(), "  1");
  EXPECT_NE(logText(dir).find("Melee: A - Orc -> B - Imp (HP:4 Bd:0 St:0 In:0) Cur:16\n"), std::string::npos);

  // "All Attacks done" shows the new state and returns to choosing.
  press(a_CTallAttacksDone);
  EXPECT_TRUE(a_CBInitiators->active_r());
  EXPECT_FALSE(a_CTActions->active_r());
  // The initiator list is refreshed, and the orc's line shows his 30 of 30 hit points as 100%.
  EXPECT_EQ(browserLines(a_CBInitiators)[0], "@B88@.A - Orc (30=100% 2:1)");

  // Next round the orc is offered the same attack again.
  orc.i_doneAttacks = 0;
  orc.w_weapons[0].i_doneAttacks = 0;
  chooseInitiator(10);
  chooseAction(ACT_MELEE);
  EXPECT_EQ(config.i_actionRecvID, 0);
  EXPECT_EQ(config.i_actionWeaponSelected, 0);
}

// Accepting without a defender only raises an alert: nothing is counted, the typed damage stays
// and "All Attacks done" stays inactive.
TEST_F(Attack, NoDefenderNoAttack) {
  setCombatDisplay(CD_CHOOSE_INITIATOR);
  chooseInitiator(10);
  chooseAction(ACT_MELEE);
  chooseWeapon(0);
  typeInto(a_CTMeleeDamage, "5");
  press(a_CTthisAttack);
  EXPECT_EQ(alertText(), "Please select a DEFENDER !!!!");
  EXPECT_EQ(players[10].i_doneAttacks, 0);
  EXPECT_STREQ(a_CTMeleeDamage->value(), "5");
  EXPECT_FALSE(a_CTallAttacksDone->active_r());
}

// A defender deleted while the attack is prepared is out of play: the
// accept changes no slot and says why.
TEST_F(Attack, ADefenderNoLongerInPlayIsNeverChanged) {
  struct Case {
    const char *what;
    bool disabledSlot;  // "Delete" of the form marks the freed slot disabled
  } cases[] = {{"deleted from the form", true}, {"deleted on the Dis/Enable tab", false}};
  for (const Case &c : cases) {
    if (alertWindow) alertWindow->hide();
    makeCreature(11, "Imp", 20, 20);
    players[10].i_doneAttacks = 0;
    prepare(10, 11);
    typeInto(a_CTMeleeDamage, "27");
    typeInto(a_CTMeleeBleeding, "2");
    // Zeroing the slot after the attack is prepared plays the part of deleting the creature. One
    // case also marks the slot disabled, and the other leaves it all zero.
    memset(&players[11], 0, sizeof players[11]);
    if (c.disabledSlot) players[11].flags.f_disabled = -1;
    // Byte copies of both slots let the checks below prove that the accept wrote nothing to either
    // one.
    const VORNplayer freed = players[11], orc = players[10];
    size_t logged = logText(dir).size();

    press(a_CTthisAttack);
    EXPECT_EQ(alertText(), "The defender is no longer in play") << c.what;
    EXPECT_EQ(memcmp(&players[11], &freed, sizeof freed), 0) << c.what << ": the freed slot is untouched";
    EXPECT_EQ(memcmp(&players[10], &orc, sizeof orc), 0) << c.what << ": the attack is not counted";
    EXPECT_EQ(logText(dir).substr(logged), "") << c.what;
    EXPECT_FALSE(a_CTallAttacksDone->active_r()) << c.what;
  }
  // A creature made afterwards in the freed slot starts as it was made.
  VORNplayer &next = makeCreature(11, "Goblin", 6, 6);
  EXPECT_EQ(next.i_hp[HP_CUR], 6);
  EXPECT_EQ(next.i_bleeding, 0);
}

TEST_F(Attack, OnlyTheFirstTwelveAttacksOfARoundAreRemembered) {
  VORNplayer &orc = players[10];
  orc.i_noAttacks = 14;
  // The value just after the attack memory is a marker: if it is unchanged after 14 attacks, the
  // two attacks past the twelfth wrote nothing beyond the memory.
  orc.i_xp[0] = 12345;  // the field that follows the attack memory
  setCombatDisplay(CD_CHOOSE_INITIATOR);
  chooseInitiator(10);
  chooseAction(ACT_MELEE);
  for (int attack = 0; attack < 14; attack++) {
    // Odd-numbered attacks go to the Imp and even-numbered ones to Ann, so each memory entry can
    // be checked against k % 2.
    int defender = attack % 2 ? 11 : 0;
    chooseWeapon(0);
    chooseDefender(defender);
    typeInto(a_CTMeleeDamage, "1");
    press(a_CTthisAttack);
  }
  EXPECT_EQ(orc.i_doneAttacks, 14);
  EXPECT_STREQ(a_CTAttacksLeft->value(), "  0");
  for (int k = 0; k < 12; k++) {
    EXPECT_EQ(orc.i_whomAttacked[k][0], k % 2 ? 11 : 0) << "attack " << k + 1;
    EXPECT_EQ(orc.i_whomAttacked[k][1], 0);
  }
  EXPECT_EQ(orc.i_xp[0], 12345);
  EXPECT_EQ(orc.i_xp[1], 0);
  EXPECT_EQ(config.i_actionRecvID, -1) << "nothing is proposed for the fifteenth attack";

  // Next round the twelve are proposed in turn, then nothing.
  press(a_CTallAttacksDone);
  // With 11 attacks done, the twelfth entry (the Imp) is proposed. With 12 done, no entry is left
  // and nothing is proposed.
  orc.i_doneAttacks = 11;
  chooseInitiator(10);
  chooseAction(ACT_MELEE);
  EXPECT_EQ(config.i_actionRecvID, 11);
  orc.i_doneAttacks = 12;
  // Cancel returns to choosing an initiator, so the choices can be made again.
  press(a_CTCancel);
  chooseInitiator(10);
  chooseAction(ACT_MELEE);
  EXPECT_EQ(config.i_actionRecvID, -1);
}

TEST_F(Attack, CombatModifiersAddToTheAttackOrToTheArmourClass) {
  // The sums below always start from these two adjustments: 1 to hit for the orc and 2 to Ann's
  // armour class. With no lines checked, that gives "1" and "2".
  makeAdjustment(0, "Bless", 3, {10}, 1, 1);   // +1 to hit for the orc
  makeAdjustment(1, "Shield", 3, {0}, 2, 2);   // +2 armour class for Ann
  VORNplayer &ann = players[0];
  ann.i_armorClass[AC_NORMAL] = 16;
  ann.i_armorClass[AC_FLATFOOTED] = 13;
  struct Case {
    int type;
    std::vector<int> lines;
    const char *bab, *ac;
  } cases[] = {
      {ACT_MELEE, {}, "1", "2"},
      {ACT_MELEE, {1}, "3", "2"},
      {ACT_MELEE, {1, 5}, "3", "0"},
      {ACT_MISSILE, {1, 4}, "3", "2"},
      {ACT_MELEE, {3, 7, 14}, "-3", "10"},
      {ACT_MISSILE, {7, 8, 9}, "1", "4"},
      {ACT_MELEE, {11, 12, 13, 14}, "1", "25"},
  };
  for (const Case &c : cases) {
    prepare(10, 0, c.type);
    for (int line : c.lines) clickLine(a_CTCombatMods, line);
    EXPECT_STREQ(a_CTMeleeBABAdjustments->value(), c.bab) << "type " << c.type << ", " << c.lines.size() << " lines";
    EXPECT_STREQ(a_CTMeleeACAdjustments->value(), c.ac) << "type " << c.type << ", " << c.lines.size() << " lines";
  }

  // "Defender surprised/flat-footed" switches the armour class; the DEX
  // notice stays once given.
  prepare(10, 0);
  EXPECT_EQ(message(5), "");
  clickLine(a_CTCombatMods, 8);
  EXPECT_STREQ(a_CTMeleeAC->value(), "13");
  EXPECT_EQ(message(5), "!!! You may need to adjust their A/C by their DEX !!!");
  clickLine(a_CTCombatMods, 8);
  EXPECT_STREQ(a_CTMeleeAC->value(), "16");
  EXPECT_EQ(message(5), "!!! You may need to adjust their A/C by their DEX !!!");
  clickLine(a_CTCombatMods, 2);
  EXPECT_STREQ(a_CTMeleeAC->value(), "16");

  // For another action type the table counts nothing.
  config.i_actionSelected = ACT_HEAL;
  calcCombatMods(CM_MELEE);
  EXPECT_STREQ(a_CTMeleeBABAdjustments->value(), "1");
  EXPECT_STREQ(a_CTMeleeACAdjustments->value(), "2");
}

TEST_F(Attack, TouchAttacksUseTheFirstBaseAttackAndTheTouchArmourClass) {
  VORNplayer &orc = players[10], &ann = players[0];
  orc.i_bab[BAB_MELEE][0] = 3;
  orc.i_bab[BAB_RANGED][0] = 5;
  ann.i_armorClass[AC_NORMAL] = 18;
  ann.i_armorClass[AC_TOUCH] = 11;
  prepare(10, 0);
  EXPECT_STREQ(a_CTMeleeBAB->value(), "6");

  clickLine(a_CTSpecialAttacks, 3);
  EXPECT_STREQ(a_CTMeleeBAB->value(), "3");
  EXPECT_STREQ(a_CTMeleeAC->value(), "11");
  clickLine(a_CTSpecialAttacks, 4);
  EXPECT_EQ(checkedLines(a_CTSpecialAttacks), (std::vector<int>{4}));
  EXPECT_STREQ(a_CTMeleeBAB->value(), "5");
  EXPECT_STREQ(a_CTMeleeAC->value(), "11");
  clickLine(a_CTSpecialAttacks, 4);
  EXPECT_STREQ(a_CTMeleeBAB->value(), "6") << "back to the weapon's bonus";
  EXPECT_STREQ(a_CTMeleeAC->value(), "18");
  clickLine(a_CTSpecialAttacks, 2);  // subdual changes no figure
  EXPECT_STREQ(a_CTMeleeBAB->value(), "6");
}

TEST_F(Attack, NothingTypedCanBreakAnAttack) {
  // The texts include empty input, words, numbers out of int range, the int limits, an FLTK
  // browser format prefix and printf-style directives.
  const char *texts[] = {"", "abc", "99999999999", "-99999999999", "2147483647", "-2147483648", "@B88@.x", "%s%n"};
  VORNplayer &ann = players[0];
  VORNweapon &axe = players[10].w_weapons[0];
  // The huge dice and multiplier mean that a confirmed critical on the 20 below must be worked out
  // without hanging or overflowing.
  copyText(axe.c_damage, "999d999");
  copyText(axe.c_critical, "x99999999");  // any multiplier a record can hold
  for (const char *t : texts) {
    ann.i_hp[HP_CUR] = 10;
    ann.flags.f_isStabilised = -1;
    players[10].i_doneAttacks = 0;
    prepare(10, 0);
    for (Fl_Input *in : {a_CTMeleeBAB, a_CTMeleeBABAdjustments, a_CTMeleeAC, a_CTMeleeACAdjustments})
      typeInto(in, t);
    typeInto(a_CTMeleeRoll, "20");
    // Calc must finish within five seconds whatever is typed, and the accept must still count the
    // attack.
    auto start = std::chrono::steady_clock::now();
    press(a_CTCalc1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "typed " << t;
    for (Fl_Input *in : {a_CTMeleeDamage, a_CTMeleeDmgAdjustments, a_CTMeleeBleeding, a_CTMeleeStun,
                         a_CTMeleeInactive})
      typeInto(in, t);
    press(a_CTthisAttack);
    EXPECT_EQ(players[10].i_doneAttacks, 1) << "typed " << t;
  }
  // Huge figures saturate instead of wrapping round.
  ann.i_hp[HP_CUR] = -2000000000;
  ann.i_bleeding = INT_MAX - 1;
  prepare(10, 0);
  typeInto(a_CTMeleeDamage, "2000000000");
  typeInto(a_CTMeleeDmgAdjustments, "2000000000");
  typeInto(a_CTMeleeBleeding, "5");
  press(a_CTthisAttack);
  EXPECT_EQ(ann.i_hp[HP_CUR], INT_MIN);
  EXPECT_EQ(ann.i_bleeding, INT_MAX);
}
