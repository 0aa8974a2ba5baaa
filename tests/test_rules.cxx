// The rules that need no widget: this test links without the toolkit, so
// it proves that the shared rules, the combat rules and the records they
// read need none.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "combat/rules.h"
#include "effects/hptotals.h"
#include "records/operation.h"
#include "records/rules.h"
#include "records/vornrecords.h"

// The expectations treat attackMargin as a function of its arguments alone. The extreme operands
// in the second call must come back held at INT_MAX instead of wrapping. With the last flag set,
// these two cases expect only 1 or -1.
TEST(AttackRules, MarginReductionAndAlertsAsPureRules) {
  EXPECT_EQ(attackMargin(5, 1, 15, 0, 9, false), 0);
  EXPECT_EQ(attackMargin(INT_MAX, INT_MAX, INT_MIN, INT_MIN, 20, false), INT_MAX);
  EXPECT_EQ(attackMargin(0, 0, 99, 0, 20, true), 1);
  EXPECT_EQ(attackMargin(99, 0, 0, 0, 1, true), -1);

  VORNplayer d;
  // Zeroing the whole record makes every field that is not set below read 0, and the expectations
  // rely on that.
  memset(&d, 0, sizeof d);
  d.i_damageReduction[0] = 1;
  d.i_damageReduction[1] = 10;
  d.i_damageReduction[2] = 2;
  // With 10 in the second element, a third argument of 1 takes the 10 off (14 becomes 4) and 2
  // leaves the damage whole. With 0, the result stops at 0 even for 10 or for negative damage.
  EXPECT_EQ(reducedDamage(14, d, 1), 4);
  EXPECT_EQ(reducedDamage(14, d, 2), 14);
  EXPECT_EQ(reducedDamage(10, d, 0), 0);
  EXPECT_EQ(reducedDamage(-3, d, 0), 0);

  // Only the "Magic Weapon" kind (1) is the program's to apply.
  const struct {
    // Each row gives the first two elements of i_damageReduction and the handling expected for
    // them.
    short kind, amount;
    DamageReductionHandling handling;
  } kinds[] = {{1, 10, DR_APPLIED}, {0, 10, DR_BY_HAND}, {4, 5, DR_BY_HAND}, {13, 1, DR_BY_HAND},
               {1, 0, DR_NONE},     {5, 0, DR_NONE},     {-1, 3, DR_BY_HAND}};
  // A reduction is subtracted only when the handling is DR_APPLIED: kind 1 with 10 turns 14 into
  // 4. An amount of 0 is DR_NONE whatever the kind. A negative kind with an amount falls to the
  // hand.
  for (const auto &k : kinds) {
    d.i_damageReduction[0] = k.kind;
    d.i_damageReduction[1] = k.amount;
    EXPECT_EQ(damageReductionHandling(d), k.handling) << k.kind << "/" << k.amount;
    EXPECT_EQ(reducedDamage(14, d, 0), k.handling == DR_APPLIED ? 14 - k.amount : 14) << k.kind << "/" << k.amount;
  }
  // Puts back the kind-1, 10-point reduction, so the record leaves the loop as it was before it.
  d.i_damageReduction[0] = 1;
  d.i_damageReduction[1] = 10;

  memset(d.c_name, 'x', sizeof d.c_name);  // a name without its NUL
  // The alert reads the before and after values passed to it, not this field. Going from 5 to -1
  // is the unconscious case in the alert table further down.
  d.i_hp[HP_CUR] = -1;
  char alert[80];
  hitPointAlert(d, 5, -1, alert, sizeof alert);
  // The 29 characters are sizeof c_name minus one, the bound nameOf is held to later in the file.
  // The cut name gets its terminator back before the text is added.
  EXPECT_EQ(std::string(alert), std::string(29, 'x') + " is now unconcious !!");
}

// A remembered attack is proposed again only against a creature still in
// the fight, with a weapon still in its slot.
TEST(AttackRules, RememberedAttacksAreProposedOnlyAgainstCreaturesStillInTheFight) {
  // In remembered-attack entry 4, defender is element [0] and weapon is the weapon slot in element
  // [1]. The hit point fields and flags describe the defender in slot 3.
  struct Case {
    const char *what;
    int defender, weapon;
    int max, cur, hpAdjustment;
    bool disabled, described;
    bool proposed;
  } cases[] = {
      {"a standing defender, a described weapon", 3, 0, 12, 12, 0, false, true, true},
      {"an unused entry", -1, 0, 12, 12, 0, false, true, false},
      {"a defender beyond the creatures", 52, 0, 12, 12, 0, false, true, false},
      {"a slot that holds nobody", 3, 0, 0, 0, 0, false, true, false},
      {"a disabled defender", 3, 0, 12, 12, 0, true, true, false},
      {"a dead defender", 3, 0, 12, -10, 0, false, true, false},
      {"a dying defender", 3, 0, 12, -9, 0, false, true, true},
      {"dead by current hit points, kept up by an adjustment", 3, 0, 12, -12, 5, false, true, true},
      {"an empty weapon slot", 3, 0, 12, 12, 0, false, false, false},
      {"weapon slot 10 is never offered", 3, 10, 12, 12, 0, false, true, false},
      {"a weapon slot that is none", 3, -1, 12, 12, 0, false, true, false},
  };
  for (const Case &c : cases) {
    // players and config are shared by every test, so each case starts from zeroed records and no
    // active modifiers.
    memset(players, 0, sizeof players);
    memset(config.action_mods, 0, sizeof config.action_mods);
    // Slot 10 is the attacker whose memory is read; slot 3 is the defender in most cases.
    VORNplayer &x = players[10], &d = players[3];
    copyText(x.c_name, "A - Hydra");
    x.i_hp[HP_MAX] = 50;
    forgetRememberedAttacks(x);
    x.i_whomAttacked[4][0] = static_cast<short>(c.defender);
    x.i_whomAttacked[4][1] = static_cast<short>(c.weapon);
    // Only slots 0 to 11 are indexed into w_weapons, so the -1 case is never written. Slot 10 is
    // described and still must not be offered.
    if (c.described && c.weapon >= 0 && c.weapon < 12) copyText(x.w_weapons[c.weapon].c_description, "Bite");
    // Without a name and with max 0, slot 3 holds nobody in the case that tests exactly that.
    if (c.max > 0) copyText(d.c_name, "3 - Cid");
    d.i_hp[HP_MAX] = c.max;
    d.i_hp[HP_CUR] = c.cur;
    d.flags.f_disabled = c.disabled ? -1 : 0;
    // Builds a three-round hit-point adjustment on creature 3. In the kept-up case, -12 current
    // plus 5 gives -7, above the -10 at which the dead case stops proposing, so the attack is
    // offered.
    if (c.hpAdjustment) {
      VORNmodifiers &m = config.action_mods[0];
      m.i_noRounds = 3;
      m.i_whom[0] = 3;
      // NO_CREATURE ends the list of creatures the modifier is laid on.
      m.i_whom[1] = NO_CREATURE;
      m.i_data[0][0] = c.hpAdjustment;
      // Element [0] holds the value, [1] the adjustment type and [2] the effect type of the first
      // part.
      m.i_data[0][1] = adjustmentTypeItem(ADJ_HIT_POINTS);
      m.i_data[0][2] = 1;
    }
    EXPECT_EQ(proposesRememberedAttack(10, 4), c.proposed) << c.what;
    // Only entry 4 is filled, so entry 5 must never be proposed whatever the case.
    EXPECT_FALSE(proposesRememberedAttack(10, 5)) << c.what << ": the next entry is unused";
  }
  // Entry index 12 is past the remembered entries, and attacker -1 is no creature, so both are
  // refused.
  EXPECT_FALSE(proposesRememberedAttack(10, 12)) << "only twelve are remembered";
  EXPECT_FALSE(proposesRememberedAttack(-1, 0));
  // Leaves the shared records zeroed for the tests that follow.
  memset(players, 0, sizeof players);
}

// Lethal damage is taken from temporary hit points first, the rest from
// current hit points.
TEST(AttackRules, TemporaryHitPointsAbsorbLethalDamageFirst) {
  struct Case {
    const char *what;
    int cur, temporary, damage;
    // Expected current and temporary hit points after the blow. The maximum must stay 20 in every
    // row.
    int curAfter, temporaryAfter;
  } cases[] = {
      {"4 current + 10 temporary hit for 6", 4, 10, 6, 4, 4},
      {"no temporary hit points", 4, 0, 6, -2, 0},
      {"the temporary ones used up, the rest from current", 4, 3, 6, 1, 0},
      {"exactly the temporary ones", 4, 6, 6, 4, 0},
      {"no damage", 4, 10, 0, 4, 10},
      {"damage that heals leaves the temporary ones", 4, 10, -3, 7, 10},
      {"temporary hit points below 0 from a file absorb nothing", 4, -2, 6, -2, -2},
      {"held at the int limits", INT_MIN + 1, 0, INT_MAX, INT_MIN, 0},
      {"a huge temporary pool", 4, INT_MAX, INT_MAX, 4, 0},
  };
  for (const Case &c : cases) {
    VORNplayer p;
    memset(&p, 0, sizeof p);
    p.i_hp[HP_MAX] = 20;
    p.i_hp[HP_CUR] = c.cur;
    p.i_hp[HP_TMP] = c.temporary;
    // Worked case: 4 current and 3 temporary hit for 6. The 3 temporary points take 3, and the
    // remaining 3 come off current, leaving 1. A negative temporary pool absorbs nothing, so 4 - 6
    // = -2. INT_MIN + 1 minus INT_MAX is held at INT_MIN.
    takeLethalDamage(p, c.damage);
    EXPECT_EQ(p.i_hp[HP_CUR], c.curAfter) << c.what;
    EXPECT_EQ(p.i_hp[HP_TMP], c.temporaryAfter) << c.what;
    EXPECT_EQ(p.i_hp[HP_MAX], 20) << c.what;
  }
}

// The alert compares the effective hit points before and after the blow.
TEST(AttackRules, HitPointAlertsCompareEffectiveHitPointsBeforeAndAfter) {
  struct Case {
    const char *what;
    // before and after are effective hit points. The two thresholds come from the record.
    int before, after, disabledAt, unconciousAt;
    const char *alert;
  } cases[] = {
      {"3 current + 5 temporary hit for 4 still stands", 8, 4, 0, -1, ""},
      {"a subdual hit to -5 effective", 10, -5, 0, -1, "Ann is now whupped bad !!"},
      {"to 0: disabled", 5, 0, 0, -1, "Ann is now disabled !!"},
      {"to -1: unconscious", 5, -1, 0, -1, "Ann is now unconcious !!"},
      {"to -4: unconscious", 5, -4, 0, -1, "Ann is now unconcious !!"},
      {"to -9: whupped bad", 5, -9, 0, -1, "Ann is now whupped bad !!"},
      {"to -10: dead", 5, -10, 0, -1, "Ann is now splatted (truely DEAD!) !!"},
      {"already unconscious", -2, -5, 0, -1, ""},
      {"already disabled, not yet unconscious", 0, -2, 0, -5, ""},
      {"no threshold crossed", 6, 4, 0, -1, ""},
      {"healed across a threshold: nothing", -3, 5, 0, -1, ""},
  };
  // Going down, 0 reads as disabled, -1 to -4 as unconscious, -5 and -9 as whupped bad, and -10 as
  // dead. A value already below the threshold it reaches before the blow gives no alert, nor does
  // any rise.
  for (const Case &c : cases) {
    VORNplayer d;
    memset(&d, 0, sizeof d);
    copyText(d.c_name, "Ann");
    d.i_hp[HP_CUR] = 99;  // the current field is not what the alert reads
    d.i_disabledAt = c.disabledAt;
    d.i_unconciousAt = c.unconciousAt;
    char alert[80];
    hitPointAlert(d, c.before, c.after, alert, sizeof alert);
    EXPECT_STREQ(alert, c.alert) << c.what;
  }
}

// Healing raises current hit points up to the maximum and never lowers them.
TEST(OtherActionRules, HealingRaisesCurrentHitPointsUpToTheMaximumOnly) {
  struct Case {
    const char *what;
    int cur, max, heal;
    // Expected current hit points after healing.
    int healed;
  } cases[] = {
      {"5/20 healed 50", 5, 20, 50, 20},
      {"5/20 healed 7", 5, 20, 7, 12},
      {"healed exactly to the maximum", 5, 20, 15, 20},
      {"at the maximum", 20, 20, 5, 20},
      {"above the maximum (a record from a file): kept, not cut", 25, 20, 5, 25},
      {"a negative heal lowers nothing", 5, 20, -3, 5},
      {"from below 0", -8, 20, 5, -3},
      {"held at the int limits", INT_MAX - 1, INT_MAX, INT_MAX, INT_MAX},
      {"no maximum", -2, 0, 10, 0},
  };
  // Worked case: 5 of 20 healed 7 gives 12. -8 healed 5 gives -3. A value above the maximum is
  // kept as it is. A maximum of 0 caps -2 healed 10 at 0. INT_MAX - 1 plus INT_MAX stops at
  // INT_MAX.
  for (const Case &c : cases) EXPECT_EQ(healedHitPoints(c.cur, c.max, c.heal), c.healed) << c.what;

  // A raging creature's hit-point adjustment is no room for healing either.
  memset(players, 0, sizeof players);
  memset(config.action_mods, 0, sizeof config.action_mods);
  // Slot 12 with 20 maximum and 15 current, under a three-round +10 hit-point adjustment whose
  // effect item is 9.
  VORNplayer &orc = players[12];
  orc.i_hp[HP_MAX] = 20;
  orc.i_hp[HP_CUR] = 15;
  VORNmodifiers &rage = config.action_mods[0];
  rage.i_noRounds = 3;
  rage.i_whom[0] = 12;
  rage.i_whom[1] = NO_CREATURE;
  rage.i_data[0][0] = 10;
  rage.i_data[0][1] = adjustmentTypeItem(ADJ_HIT_POINTS);
  rage.i_data[0][2] = 9;
  // Healing 30 is expected to stop at the creature's own 20 maximum. The adjustment's 10 points do
  // not raise the cap.
  healCreature(12, {30, 0, 0, 0, false});
  EXPECT_EQ(orc.i_hp[HP_CUR], 20);
  rage.i_noRounds = 0;  // the rage ends: the creature is back to its own maximum
  // With no rounds left the adjustment no longer counts, and getHPs gives the unadjusted 20.
  EXPECT_EQ(getHPs(12), 20);
  memset(players, 0, sizeof players);
}

TEST(SpellRules, SlotCountsEffectsAndResistanceAsPureRules) {
  VORNplayer p;
  memset(&p, 0, sizeof p);
  // Level 9 gets a maximum of 5 and a current count that is already negative.
  setSpellMax(p.spellsAvailable, 9, 5);
  setSpellCur(p.spellsAvailable, 9, -8);
  // Using a slot leaves the -8 as it is, and the maximum is untouched.
  useSpellSlot(p, 9);
  EXPECT_EQ(getSpellCur(p.spellsAvailable, 9), -8);
  EXPECT_EQ(getSpellMax(p.spellsAvailable, 9), 5);
  useSpellSlot(p, 10);  // no such level: nothing
  useSpellSlot(p, -1);
  // The out-of-range levels 10 and -1 must not spill into level 0.
  EXPECT_EQ(getSpellCur(p.spellsAvailable, 0), 0);

  // spellEffect is pinned as a table of its four flags. In this case the first flag wins over the
  // last.
  EXPECT_EQ(spellEffect(true, false, false, true), SPELL_EFFECT_FULL);
  EXPECT_EQ(spellEffect(false, true, false, false), SPELL_EFFECT_FULL);
  EXPECT_EQ(spellEffect(false, false, true, false), SPELL_EFFECT_NONE);
  EXPECT_EQ(spellEffect(false, false, false, true), SPELL_EFFECT_HALF);
  EXPECT_EQ(spellEffect(false, false, false, false), SPELL_EFFECT_NONE);

  // With 15 and 3, the resist boundary lies between 11 and 12. Extreme operands must not overflow
  // into a resist.
  EXPECT_TRUE(spellResisted(15, 11, 3));
  EXPECT_FALSE(spellResisted(15, 12, 3));
  EXPECT_FALSE(spellResisted(INT_MIN, INT_MAX, 7));

  // For these inputs the expected counter level stays within 0 to 7.
  EXPECT_EQ(counterLevel(3.0), 3);
  EXPECT_EQ(counterLevel(8.0), 7);
  EXPECT_EQ(counterLevel(-1.0), 0);
  // A caster of -1 or 54 is no creature, and the score passed in comes back unchanged.
  EXPECT_EQ(spellSaveScore(-1, ACT_SPELL_WILL, 12), 12);
  EXPECT_EQ(spellSaveScore(54, ACT_SPELL_REF, 12), 12);
}

TEST(SpellRules, EachSpellStartsWithTheSaveRuleOfItsKind) {
  struct {
    int type;
    SpellSaveRule rule;
    bool touch;
  } cases[] = {
      {ACT_SPELL_DAMAGE, SAVE_RULE_NO_SAVE, false},  {ACT_SPELL_WILL, SAVE_RULE_HALF, false},
      {ACT_SPELL_REF, SAVE_RULE_HALF, false},        {ACT_SPELL_FORT, SAVE_RULE_HALF, false},
      {ACT_SPELL_TOUCH, SAVE_RULE_NOTHING, true},    {ACT_SPELL_RANGED_TOUCH, SAVE_RULE_NOTHING, true},
      {ACT_MELEE, SAVE_RULE_HALF, false},            {-1, SAVE_RULE_HALF, false},
  };
  // Damage spells get no save, and touch and ranged touch spells get nothing. Every other type,
  // including a melee action and -1, starts with half.
  for (const auto &c : cases) {
    EXPECT_EQ(startingSaveRule(c.type), c.rule) << "action type " << c.type;
    EXPECT_EQ(isTouchSpell(c.type), c.touch) << "action type " << c.type;
  }
}

TEST(SpellRules, TheSystemJudgesWhatItRollsForATouchSpellTheCastersAttack) {
  // resetConfig clears f_rollAllRolls, so each row sets it explicitly. The same call at the end
  // leaves it cleared for later tests.
  resetConfig();
  struct {
    const char *what;
    int type, caster, target;
    bool rollAll, system;
  } cases[] = {
      {"a monster's touch spell on a player", ACT_SPELL_TOUCH, 10, 0, false, true},
      {"a monster's ranged touch spell on a player", ACT_SPELL_RANGED_TOUCH, 51, 9, false, true},
      {"a monster's WILL spell on a player: she saves herself", ACT_SPELL_WILL, 10, 0, false, false},
      {"a monster's Spell - Damage on a player", ACT_SPELL_DAMAGE, 10, 3, false, false},
      {"a player's touch spell on a player", ACT_SPELL_TOUCH, 1, 0, false, false},
      {"a player's touch spell on a monster", ACT_SPELL_TOUCH, 1, 10, false, true},
      {"a player's WILL spell on a monster", ACT_SPELL_WILL, 1, 10, false, true},
      {"a player's touch spell on a player when the system rolls all", ACT_SPELL_TOUCH, 1, 0, true, true},
      {"no caster", ACT_SPELL_TOUCH, -1, 0, false, false},
  };
  // Players are slots 0 to 9 and monsters 10 to 51, as the systemRollsFor test below expects. For
  // a monster's touch spell on a player, the system judges; for a monster's WILL spell on that
  // player, it does not. Rolling all makes a player-on-player touch spell the system's too.
  for (const auto &c : cases) {
    config.flags.f_rollAllRolls = c.rollAll ? -1 : 0;
    EXPECT_EQ(systemJudgesSpell(c.type, c.caster, c.target), c.system) << c.what;
  }
  resetConfig();
}

// Stacking of adjustments, as the d20 rules have it: Dodge bonuses stack,
// untyped (Other) values stack, penalties always add up; of the bonuses of
// every other effect type only the largest counts.
TEST(AdjustmentRules, WhatStacksAndWhatDoesNot) {
  // Effect-type items used by the cases, named for this test only.
  enum { ENHANCEMENT = 1, MORALE = 2, LUCK = 3, DODGE = 8, OTHER = 9 };
  // Items that mark an adjustment part as armor class or as hit points.
  const int AC = adjustmentTypeItem(ADJ_ARMOR_CLASS), HP = adjustmentTypeItem(ADJ_HIT_POINTS);
  struct Part {
    int value, typeItem, effectItem;
  };
  struct Case {
    const char *what;
    std::vector<std::vector<Part>> adjustments;  // each laid on creature 4
    int kind, total;
  } cases[] = {
      {"two Dodge +1", {{{1, AC, DODGE}}, {{1, AC, DODGE}}}, ADJ_ARMOR_CLASS, 2},
      {"Rage +10 HP and Aid +5 HP, both Other", {{{10, HP, OTHER}}, {{5, HP, OTHER}}}, ADJ_HIT_POINTS, 15},
      {"Rage -2 AC (Other) beside a +1 AC enhancement", {{{-2, AC, OTHER}}, {{1, AC, ENHANCEMENT}}}, ADJ_ARMOR_CLASS,
       -1},
      {"an enhancement penalty beside an enhancement bonus", {{{-2, AC, ENHANCEMENT}}, {{3, AC, ENHANCEMENT}}},
       ADJ_ARMOR_CLASS, 1},
      {"two Morale +1: the largest", {{{1, AC, MORALE}}, {{1, AC, MORALE}}}, ADJ_ARMOR_CLASS, 1},
      {"enhancements +2 and +3: the largest", {{{2, AC, ENHANCEMENT}}, {{3, AC, ENHANCEMENT}}}, ADJ_ARMOR_CLASS, 3},
      {"Morale +2 and Luck +1: different types add", {{{2, AC, MORALE}}, {{1, AC, LUCK}}}, ADJ_ARMOR_CLASS, 3},
      {"two Luck penalties add up", {{{-1, AC, LUCK}}, {{-2, AC, LUCK}}}, ADJ_ARMOR_CLASS, -3},
      {"Dodge +2 and Dodge -1", {{{2, AC, DODGE}}, {{-1, AC, DODGE}}}, ADJ_ARMOR_CLASS, 1},
      {"parts of one adjustment: Other stacks", {{{3, AC, OTHER}, {5, AC, OTHER}}}, ADJ_ARMOR_CLASS, 8},
      {"another kind is left alone", {{{3, HP, OTHER}}}, ADJ_ARMOR_CLASS, 0},
      {"penalties held at the int limit", {{{INT_MIN, AC, OTHER}}, {{INT_MIN, AC, LUCK}}}, ADJ_ARMOR_CLASS, INT_MIN},
  };
  // Each case clears every modifier and gives it an empty target list, so only this case's
  // adjustments act on creature 4.
  for (const Case &c : cases) {
    resetConfig();
    for (VORNmodifiers &m : config.action_mods) {
      memset(&m, 0, sizeof m);
      m.i_whom[0] = NO_CREATURE;
    }
    int slot = 0;
    for (const auto &parts : c.adjustments) {
      // Each adjustment takes the next modifier slot, and its parts fill successive i_data rows.
      VORNmodifiers &m = config.action_mods[slot++];
      m.i_noRounds = 3;
      m.i_whom[0] = 4;
      m.i_whom[1] = NO_CREATURE;
      int p = 0;
      for (const Part &part : parts) {
        m.i_data[p][0] = part.value;
        m.i_data[p][1] = part.typeItem;
        m.i_data[p][2] = part.effectItem;
        p++;
      }
    }
    // Worked case: -2 Other beside +1 enhancement gives -1, since the penalty adds and the largest
    // enhancement bonus is 1. An enhancement -2 beside +3 gives 1, because the penalty still
    // counts. Two INT_MIN penalties are held at INT_MIN.
    EXPECT_EQ(getAdjustment(4, c.kind), c.total) << c.what;
  }
  resetConfig();
}

TEST(OtherActionRules, HealAndPreRolledD20AsPureRules) {
  memset(players, 0, sizeof players);
  memset(config.action_mods, 0, sizeof config.action_mods);
  VORNplayer &p = players[5];
  p.i_hp[HP_MAX] = 20;
  p.i_hp[HP_CUR] = 5;
  p.i_hp[HP_TMP] = 5;
  p.i_stun = 2;
  // Healing 30 from 5 stops at 20; the 5 temporary points do not lower the cap. The call also
  // clears the stun of 2, while the stabilised flag stays 0 until the last field is true.
  healCreature(5, {30, 0, 5, 0, false});
  EXPECT_EQ(p.i_hp[HP_CUR], 20) << "the temporary hit points are no room for healing";
  EXPECT_EQ(p.i_stun, 0);
  EXPECT_EQ(p.flags.f_isStabilised, 0);
  healCreature(5, {0, 0, 0, 0, true});
  EXPECT_NE(p.flags.f_isStabilised, 0);
  // Slots -1 and 52 are no creature, so these calls must change nothing.
  healCreature(-1, {5, 0, 0, 0, true});  // no such creature: nothing
  healCreature(52, {5, 0, 0, 0, true});

  int rolls[9] = {0, 0, 0, 0, 0, 0, 0, 0, 6};
  memcpy(p.i_d20Rolls, rolls, sizeof rolls);
  // With only the ninth entry set, no roll is found.
  EXPECT_EQ(useLastD20Roll(p), -1);
  p.i_d20Rolls[2] = 9;
  // Once entry 2 holds 9, its index is returned and the entry is zeroed, so the roll is used only
  // once.
  EXPECT_EQ(useLastD20Roll(p), 2);
  EXPECT_EQ(p.i_d20Rolls[2], 0);
}

// Who the end of the round lists as not having done all their actions: only
// creatures that could act this round.
TEST(RoundRules, OnlyCreaturesThatCouldActOweActions) {
  struct {
    const char *what;
    const char *name;
    int cur, unconciousAt, done, attacks, stun, inactive;
    bool disabled, owes;
  } cases[] = {
      {"has not acted", "Orc", 10, -1, 0, 1, 0, 0, false, true},
      {"one attack of two left", "Orc", 10, -1, 1, 2, 0, 0, false, true},
      {"done all", "Orc", 10, -1, 2, 2, 0, 0, false, false},
      {"more done than it has", "Orc", 10, -1, 3, 2, 0, 0, false, false},
      {"stunned", "Orc", 10, -1, 0, 1, 2, 0, false, false},
      {"inactive", "Orc", 10, -1, 0, 1, 0, 1, false, false},
      {"stun run out", "Orc", 10, -1, 0, 1, 0, 0, false, true},
      {"a negative stun is no stun", "Orc", 10, -1, 0, 1, -1, -1, false, true},
      {"unconscious", "Orc", -1, -1, 0, 1, 0, 0, false, false},
      {"disabled", "Orc", 10, -1, 0, 1, 0, 0, true, false},
      {"no name", "", 10, -1, 0, 1, 0, 0, false, false},
      {"no attacks", "Orc", 10, -1, 0, 0, 0, 0, false, false},
  };
  // Worked case: 1 of 2 attacks done still owes, and 3 done of 2 does not. A stun or inactive
  // value of -1 counts as none. Current -1 at an unconscious threshold of -1 owes nothing, and
  // neither does a record without a name or attacks.
  for (const auto &c : cases) {
    VORNplayer p;
    memset(&p, 0, sizeof p);
    copyText(p.c_name, c.name);
    p.i_hp[HP_MAX] = 10;
    p.i_hp[HP_CUR] = c.cur;
    p.i_unconciousAt = c.unconciousAt;
    p.i_doneAttacks = c.done;
    p.i_noAttacks = c.attacks;
    p.i_stun = c.stun;
    p.i_inactive = c.inactive;
    p.flags.f_disabled = c.disabled ? -1 : 0;
    EXPECT_EQ(owesActions(p), c.owes) << c.what;
  }
}

// The one bleeding rule of the initiative and of the end of the round.
TEST(BleedingRules, DyingLossSelfStabilisingAndWhoBleeds) {
  struct Case {
    const char *what;
    int max, cur, disabledAt, bleeding;
    bool stabilised, disabled;
    bool dying, bleedsAtEnd;
    int loss;
  } cases[] = {
      {"healthy", 10, 10, 0, 0, false, false, false, false, 1},
      {"at the disabled threshold", 10, 0, 0, 0, false, false, true, true, 1},
      {"below it", 10, -3, 0, 0, false, false, true, true, 1},
      {"below it, stabilised", 10, -3, 0, 0, true, false, false, false, 1},
      {"bleeding while healthy", 10, 8, 0, 3, false, false, false, true, 3},
      {"bleeding while stabilised", 10, -3, 0, 2, true, false, false, true, 2},
      {"healing bleed", 10, 5, 0, -2, false, false, false, true, -2},
      {"a threshold of its own", 10, 4, 5, 0, false, false, true, true, 1},
      {"no maximum", 0, -3, 0, 2, false, false, true, false, 2},
      {"disabled", 10, -3, 0, 2, false, true, true, false, 2},
      {"at -9: still dying", 10, -9, 0, 0, false, false, true, true, 1},
      {"dead at -10: no longer dying", 10, -10, 0, 0, false, false, false, false, 1},
      {"dead and bleeding: bleeds no more", 10, -14, 0, 3, false, false, false, false, 3},
      {"dead, a threshold below -10", 10, -12, -20, 0, false, false, false, false, 1},
  };
  // In every row, the loss is the bleeding value when it is nonzero and 1 otherwise, including the
  // -2 of a healing bleed. A threshold of 5 makes 4 current dying. With max 0 or the disabled
  // flag, a dying record does not bleed at the end of the round.
  for (const Case &c : cases) {
    VORNplayer p;
    memset(&p, 0, sizeof p);
    p.i_hp[HP_MAX] = c.max;
    p.i_hp[HP_CUR] = c.cur;
    p.i_disabledAt = c.disabledAt;
    p.i_bleeding = c.bleeding;
    p.flags.f_isStabilised = c.stabilised ? -1 : 0;
    p.flags.f_disabled = c.disabled ? -1 : 0;
    EXPECT_EQ(isDying(p), c.dying) << c.what;
    EXPECT_EQ(bleedsAtEndOfRound(p), c.bleedsAtEnd) << c.what;
    EXPECT_EQ(bleedingLoss(p), c.loss) << c.what;
  }

  struct {
    int cur;
    bool dead;
  } deaths[] = {{0, false}, {-9, false}, {-10, true}, {-11, true}, {INT_MIN, true}, {INT_MAX, false}};
  // -10 is the first dead value; INT_MIN is dead and INT_MAX is not.
  for (const auto &d : deaths) {
    VORNplayer p;
    memset(&p, 0, sizeof p);
    p.i_hp[HP_CUR] = d.cur;
    EXPECT_EQ(isDead(p), d.dead) << d.cur;
  }

  // One time in ten: a d% of 10 or less.
  int stabilised = 0;
  // Every d% from 1 to 100 is tried, so exactly ten values, 1 to 10, must stabilise.
  for (int d100 = 1; d100 <= 100; d100++) stabilised += stabilisesByItself(d100) ? 1 : 0;
  EXPECT_EQ(stabilised, 10);
  EXPECT_TRUE(stabilisesByItself(1));
  EXPECT_TRUE(stabilisesByItself(10));
  EXPECT_FALSE(stabilisesByItself(11));
  EXPECT_FALSE(stabilisesByItself(100));
}

TEST(SharedRules, ClampCreatureSlotsAndWhoRolls) {
  struct {
    long long v;
    int clamped;
  } clamps[] = {{0, 0}, {-5, -5}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MAX + 1LL, INT_MAX},
                {INT_MIN - 1LL, INT_MIN}, {LLONG_MAX, INT_MAX}, {LLONG_MIN, INT_MIN}};
  // Values past either int limit, up to the long long extremes, are held at INT_MAX or INT_MIN.
  for (const auto &c : clamps) EXPECT_EQ(clampToInt(c.v), c.clamped) << c.v;

  // Creature slots are 0 to 51; -1, 52, 53 and 255 are refused.
  for (int s : {-1, 52, 53, 255}) EXPECT_FALSE(isCreature(s)) << s;
  for (int s : {0, 9, 10, 51}) EXPECT_TRUE(isCreature(s)) << s;

  resetConfig();
  // Without rolling all, the system rolls for monster slots 10 to 51 and not for players. With the
  // flag set it rolls for any slot, even -1.
  EXPECT_FALSE(systemRollsFor(0));
  EXPECT_FALSE(systemRollsFor(9));
  EXPECT_TRUE(systemRollsFor(10));
  EXPECT_TRUE(systemRollsFor(51));
  config.flags.f_rollAllRolls = -1;
  EXPECT_TRUE(systemRollsFor(0));
  EXPECT_TRUE(systemRollsFor(-1));
  resetConfig();
}

TEST(SharedRules, BoundedNamesFreeSlotNamesAndPlainListLines) {
  VORNplayer p;
  memset(&p, 0, sizeof p);
  memset(p.c_name, 'x', sizeof p.c_name);  // a name without its NUL
  // A name filling all of c_name without a terminator comes back cut to sizeof c_name minus one
  // characters.
  EXPECT_EQ(std::string(nameOf(p).text), std::string(sizeof p.c_name - 1, 'x'));
  copyText(p.c_name, "Orc");
  EXPECT_STREQ(nameOf(p).text, "Orc");

  char name[40];
  freeSlotName(name, 7);
  EXPECT_STREQ(name, "-- empty slot 7");
  char small[8];
  freeSlotName(small, 12);
  // The text is cut to the buffer: 8 bytes hold seven characters and the terminator.
  EXPECT_STREQ(small, "-- empt");
  struct {
    const char *name;
    bool free;
  } names[] = {{"-- empty slot 3", true}, {"-- EMPTY SLOT", true}, {"-- empty slot, mine", true},
               {"-- empty", false},       {"Bless", false},        {"", false}};
  // The "-- empty slot" prefix marks a free slot in either case and with anything after it. A
  // shorter prefix does not.
  for (const auto &n : names) EXPECT_EQ(isFreeSlotName(n.name), n.free) << n.name;

  struct {
    const char *text, *line;
  } lines[] = {{"Orc", "Orc"}, {"@Orc", "@.@Orc"}, {"@B88red", "@.@B88red"}, {"", ""}, {"a@b", "a@b"}};
  // Only a leading @ gets the "@." prefix; an @ elsewhere is left alone. plainPrefix returns the
  // prefix alone, so prefix plus text equals plainLine.
  for (const auto &l : lines) {
    EXPECT_EQ(plainLine(l.text), l.line) << l.text;
    EXPECT_EQ(std::string(plainPrefix(l.text)) + l.text, l.line) << l.text;
  }
}

// What refers to creature slots follows the creature: a deleted one leaves
// nothing behind for the next creature made in its slot; a moved one takes
// everything along.
TEST(SharedRules, ReferencesToACreatureAreDroppedWithItAndFollowItWhenItMoves) {
  memset(players, 0, sizeof players);
  resetConfig();
  auto make = [](int s, const char *name) {
    copyText(players[s].c_name, name);
    players[s].i_hp[HP_MAX] = 10;
    // Clears the remembered attacks, so the new creature starts with no remembered targets.
    forgetRememberedAttacks(players[s]);
  };
  make(0, "0 - Ann");
  make(10, "A - Ogre");
  make(11, "B - Goblin");
  make(12, "C - Wolf");
  auto whom = [](const VORNmodifiers &m) {
    std::string out;
    // A target list ends at NO_CREATURE or after 52 entries.
    for (int i = 0; i < 52 && m.i_whom[i] != NO_CREATURE; i++) out += std::to_string(m.i_whom[i]) + " ";
    return out;
  };
  auto receivers = [](const VORNdamage &d) {
    std::string out;
    // A damage's receiver list ends at -1 or after 54 entries.
    for (int i = 0; i < 54 && d.i_whom[i] != -1; i++) out += std::to_string(d.i_whom[i]) + " ";
    return out;
  };
  auto order = []() {
    std::string out;
    for (int i = 0; i < NUM_CREATURES; i++) out += std::to_string(config.i_idList[IDL_INITIATORS][i]) + " ";
    // The initiative row is printed up to its first -1 terminator.
    return out.substr(0, out.find("-1 "));
  };
  VORNmodifiers &curse = config.action_mods[0], &old = config.action_mods[1], &stale = config.action_mods[2];
  int curseWhom[] = {10, 12, -2, NO_CREATURE};
  memcpy(curse.i_whom, curseWhom, sizeof curseWhom);
  curse.i_noRounds = 3;
  curse.i_idFollows = 10;
  // With no rounds left, the modifier is skipped, and both its list and i_idFollows are expected
  // to keep the 10.
  old.i_whom[0] = 10;  // run out: its list is written anew when it is made again
  old.i_whom[1] = NO_CREATURE;
  old.i_idFollows = 10;
  stale.i_noRounds = 2;
  stale.i_whom[0] = 14;  // a free slot, from before deletes forgot their creature
  stale.i_whom[1] = NO_CREATURE;
  stale.i_idFollows = NO_CREATURE;
  VORNdamage &acid = config.auto_damage[0];
  acid.i_noRounds = 3;
  acid.i_initiatorID = 10;
  int acidWhom[] = {10, 12, -1};
  memcpy(acid.i_whom, acidWhom, sizeof acidWhom);
  players[0].i_whomAttacked[0][0] = 10;
  players[0].i_whomAttacked[1][0] = 12;
  // Slot 13 has no name or hit points, so its memory is expected to stay as it is.
  players[13].i_whomAttacked[0][0] = 10;  // a free record's memory means nothing
  int row[] = {0, 10, 12, 11, -1};
  memcpy(config.i_idList[IDL_INITIATORS], row, sizeof row);
  config.i_actionInitID = 10;
  config.i_actionRecvID = 12;

  // The ogre is deleted.
  memset(&players[10], 0, sizeof players[10]);
  // Worked case: the curse list {10, 12, -2} becomes "12 -2", and its i_idFollows becomes
  // NO_CREATURE. The acid loses receiver 10 and its initiator becomes -1. Ann's entry naming 10
  // becomes -1. The initiative row drops 10, and the acting initiator 10 becomes -1.
  forgetCreatureReferences(10);
  EXPECT_EQ(whom(curse), "12 -2 ");
  EXPECT_EQ(curse.i_idFollows, NO_CREATURE);
  EXPECT_EQ(whom(old), "10 ");
  EXPECT_EQ(old.i_idFollows, 10);
  EXPECT_EQ(receivers(acid), "12 ");
  EXPECT_EQ(acid.i_initiatorID, -1);
  EXPECT_EQ(players[0].i_whomAttacked[0][0], -1);
  EXPECT_EQ(players[0].i_whomAttacked[1][0], 12);
  EXPECT_EQ(players[13].i_whomAttacked[0][0], 10);
  EXPECT_EQ(order(), "0 12 11 ");
  EXPECT_EQ(config.i_actionInitID, -1);
  EXPECT_EQ(config.i_actionRecvID, 12);

  // The wolf moves into the free slot 14: its references go along, the
  // stale one to 14 is dropped first.
  players[14] = players[12];
  // References are moved while slot 12 is still filled and are cleared afterward. The stale
  // modifier on slot 14 loses its target before the wolf's references arrive, so its list reads
  // empty.
  moveCreatureReferences(12, 14);
  memset(&players[12], 0, sizeof players[12]);
  EXPECT_EQ(whom(curse), "14 -2 ");
  EXPECT_EQ(whom(stale), "");
  EXPECT_EQ(receivers(acid), "14 ");
  EXPECT_EQ(players[0].i_whomAttacked[1][0], 14);
  EXPECT_EQ(order(), "0 14 11 ");
  EXPECT_EQ(config.i_actionRecvID, 14);

  // Slots that are no creature change nothing.
  moveCreatureReferences(14, 52);
  moveCreatureReferences(-1, 14);
  forgetCreatureReferences(60);
  EXPECT_EQ(whom(curse), "14 -2 ");
  memset(players, 0, sizeof players);
  resetConfig();
}

namespace {
// Counts how many times the end-of-operation hook has run.
int operationEnds = 0;
void countEnd() { operationEnds++; }
}  // namespace

TEST(Operations, HooksRunOnceWhenTheOutermostOperationEnds) {
  onOperationEnd(countEnd);
  onOperationEnd(countEnd);  // added once only
  // The count is reset only after registering, so it measures the operation ends alone.
  operationEnds = 0;
  {
    OperationScope click;
    EXPECT_TRUE(inOperation());
    {
      OperationScope dialogAnswer;  // a dialog's events inside the click
    }
    // The inner scope ending must not run the hooks while the outer one is open.
    EXPECT_EQ(operationEnds, 0);
  }
  // The hook ran once, though it was registered twice.
  EXPECT_EQ(operationEnds, 1);
  EXPECT_FALSE(inOperation());
  // With no operation open, endOperation must neither run the hooks nor leave the state changed.
  endOperation();  // an unmatched end is ignored
  EXPECT_EQ(operationEnds, 1);
}

TEST(ScreenRules, TheWindowTitleNamesTheRoundAndTheCreatureActing) {
  const struct {
    int round;
    const char *actor, *title;
  } cases[] = {{3, "B - Orc Warrior", "VORN - Round 3 - B - Orc Warrior"},
               {3, "", "VORN - Round 3"},
               {1, nullptr, "VORN - Round 1"},
               {-2, "0 - Ann", "VORN - Round -2 - 0 - Ann"},
               {2147483647, "@x", "VORN - Round 2147483647 - @x"}};
  // " - " and the actor are added only when the actor is non-empty; null and empty give the same
  // title.
  for (const auto &c : cases) EXPECT_EQ(windowTitle(c.round, c.actor), c.title) << c.title;
  // Unsaved changes are marked before the rest.
  EXPECT_EQ(windowTitle(3, "B - Orc Warrior", true), "*VORN - Round 3 - B - Orc Warrior");
  EXPECT_EQ(windowTitle(4, nullptr, true), "*VORN - Round 4");
}

TEST(ScreenRules, ContrastIsTheRatioOfRelativeLuminances) {
  const struct {
    unsigned char a[3], b[3];
    double ratio;
  } cases[] = {{{0, 0, 0}, {255, 255, 255}, 21.0},   {{255, 255, 255}, {0, 0, 0}, 21.0},
               {{0, 0, 0}, {255, 0, 0}, 5.252},      {{0, 0, 0}, {0, 255, 0}, 15.304},
               {{119, 119, 119}, {255, 255, 255}, 4.478}, {{128, 128, 128}, {128, 128, 128}, 1.0},
               {{0, 0, 128}, {255, 255, 255}, 16.0}};
  // The ratio of relative luminances, each plus 0.05, is taken from the lighter color to the
  // darker one, so the order of the two colors does not matter. White is 1 and black is 0, giving
  // 1.05 / 0.05 = 21. Pure red's luminance is 0.2126, giving 0.2626 / 0.05 = 5.252.
  for (const auto &c : cases) EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << c.ratio;
}

TEST(ScreenRules, ClockTimesReadAlikeAndAnUnknownMomentShowsDashes) {
  // Local time is the zone's: fixed here so the figures are known.
  setenv("TZ", "UTC", 1);
  // tzset rereads TZ, so the UTC just set takes effect before any conversion.
  tzset();
  const struct {
    long long seconds;
    const char *format, *text;
  } cases[] = {{1797452040, "%H:%M", "20:14"},  // 2026-12-16 20:14 UTC
               {1797452040, "%Y-%m-%d", "2026-12-16"},
               {1797452047, "%H:%M:%S", "20:14:07"},
               {59, "%H:%M", "00:00"},
               {0, "%H:%M", "--:--"},
               {-5, "%H:%M", "--:--"},
               {1797452040, "", "--:--"}};
  // Times 0 and below, and an empty format, show dashes. Second 59 still reads 00:00.
  for (const auto &c : cases) EXPECT_EQ(localTimeText(c.seconds, c.format), c.text) << c.seconds << " " << c.format;
  // Without a format the text is hours and minutes.
  EXPECT_EQ(localTimeText(1797452040), "20:14");  // hours and minutes unless told
}
