// The rules that need no widget: this test links without the toolkit, so
// it proves that the shared rules, the combat rules and the records they
// read need none.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "combat/rules.h"
#include "effects/hptotals.h"
#include "records/rules.h"
#include "records/vornrecords.h"

TEST(AttackRules, MarginReductionAndAlertsAsPureRules) {
  EXPECT_EQ(attackMargin(5, 1, 15, 0, 9, false), 0);
  EXPECT_EQ(attackMargin(INT_MAX, INT_MAX, INT_MIN, INT_MIN, 20, false), INT_MAX);
  EXPECT_EQ(attackMargin(0, 0, 99, 0, 20, true), 1);
  EXPECT_EQ(attackMargin(99, 0, 0, 0, 1, true), -1);

  VORNplayer d;
  memset(&d, 0, sizeof d);
  d.i_damageReduction[0] = 1;
  d.i_damageReduction[1] = 10;
  d.i_damageReduction[2] = 2;
  EXPECT_EQ(reducedDamage(14, d, 1), 4);
  EXPECT_EQ(reducedDamage(14, d, 2), 14);
  EXPECT_EQ(reducedDamage(10, d, 0), 0);
  EXPECT_EQ(reducedDamage(-3, d, 0), 0);

  memset(d.c_name, 'x', sizeof d.c_name);  // a name without its NUL
  d.i_hp[HP_CUR] = -1;
  char alert[80];
  hitPointAlert(d, 5, alert, sizeof alert);
  EXPECT_EQ(std::string(alert), std::string(29, 'x') + " is now unconcious !!");
}

TEST(SpellRules, SlotCountsEffectsAndResistanceAsPureRules) {
  VORNplayer p;
  memset(&p, 0, sizeof p);
  setSpellMax(p.spellsAvailable, 9, 5);
  setSpellCur(p.spellsAvailable, 9, -8);
  useSpellSlot(p, 9);
  EXPECT_EQ(getSpellCur(p.spellsAvailable, 9), -8);
  EXPECT_EQ(getSpellMax(p.spellsAvailable, 9), 5);
  useSpellSlot(p, 10);  // no such level: nothing
  useSpellSlot(p, -1);
  EXPECT_EQ(getSpellCur(p.spellsAvailable, 0), 0);

  EXPECT_EQ(spellEffect(true, false, false, true), SPELL_EFFECT_FULL);
  EXPECT_EQ(spellEffect(false, true, false, false), SPELL_EFFECT_FULL);
  EXPECT_EQ(spellEffect(false, false, true, false), SPELL_EFFECT_NONE);
  EXPECT_EQ(spellEffect(false, false, false, true), SPELL_EFFECT_HALF);
  EXPECT_EQ(spellEffect(false, false, false, false), SPELL_EFFECT_NONE);

  EXPECT_TRUE(spellResisted(15, 11, 3));
  EXPECT_FALSE(spellResisted(15, 12, 3));
  EXPECT_FALSE(spellResisted(INT_MIN, INT_MAX, 7));

  EXPECT_EQ(counterLevel(3.0), 3);
  EXPECT_EQ(counterLevel(8.0), 7);
  EXPECT_EQ(counterLevel(-1.0), 0);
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
  for (const auto &c : cases) {
    EXPECT_EQ(startingSaveRule(c.type), c.rule) << "action type " << c.type;
    EXPECT_EQ(isTouchSpell(c.type), c.touch) << "action type " << c.type;
  }
}

TEST(SpellRules, TheSystemJudgesWhatItRollsForATouchSpellTheCastersAttack) {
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
  enum { ENHANCEMENT = 1, MORALE = 2, LUCK = 3, DODGE = 8, OTHER = 9 };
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
  for (const Case &c : cases) {
    resetConfig();
    for (VORNmodifiers &m : config.action_mods) {
      memset(&m, 0, sizeof m);
      m.i_whom[0] = NO_CREATURE;
    }
    int slot = 0;
    for (const auto &parts : c.adjustments) {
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
  healCreature(5, {30, 0, 5, 0, false});
  EXPECT_EQ(p.i_hp[HP_CUR], 25);
  EXPECT_EQ(p.i_stun, 0);
  EXPECT_EQ(p.flags.f_isStabilised, 0);
  healCreature(5, {0, 0, 0, 0, true});
  EXPECT_NE(p.flags.f_isStabilised, 0);
  healCreature(-1, {5, 0, 0, 0, true});  // no such creature: nothing
  healCreature(52, {5, 0, 0, 0, true});

  int rolls[9] = {0, 0, 0, 0, 0, 0, 0, 0, 6};
  memcpy(p.i_d20Rolls, rolls, sizeof rolls);
  EXPECT_EQ(useLastD20Roll(p), -1);
  p.i_d20Rolls[2] = 9;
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
  for (const auto &d : deaths) {
    VORNplayer p;
    memset(&p, 0, sizeof p);
    p.i_hp[HP_CUR] = d.cur;
    EXPECT_EQ(isDead(p), d.dead) << d.cur;
  }

  // One time in ten: a d% of 10 or less.
  int stabilised = 0;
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
  for (const auto &c : clamps) EXPECT_EQ(clampToInt(c.v), c.clamped) << c.v;

  for (int s : {-1, 52, 53, 255}) EXPECT_FALSE(isCreature(s)) << s;
  for (int s : {0, 9, 10, 51}) EXPECT_TRUE(isCreature(s)) << s;

  resetConfig();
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
  EXPECT_EQ(std::string(nameOf(p).text), std::string(sizeof p.c_name - 1, 'x'));
  copyText(p.c_name, "Orc");
  EXPECT_STREQ(nameOf(p).text, "Orc");

  char name[40];
  freeSlotName(name, 7);
  EXPECT_STREQ(name, "-- empty slot 7");
  char small[8];
  freeSlotName(small, 12);
  EXPECT_STREQ(small, "-- empt");
  struct {
    const char *name;
    bool free;
  } names[] = {{"-- empty slot 3", true}, {"-- EMPTY SLOT", true}, {"-- empty slot, mine", true},
               {"-- empty", false},       {"Bless", false},        {"", false}};
  for (const auto &n : names) EXPECT_EQ(isFreeSlotName(n.name), n.free) << n.name;

  struct {
    const char *text, *line;
  } lines[] = {{"Orc", "Orc"}, {"@Orc", "@.@Orc"}, {"@B88red", "@.@B88red"}, {"", ""}, {"a@b", "a@b"}};
  for (const auto &l : lines) {
    EXPECT_EQ(plainLine(l.text), l.line) << l.text;
    EXPECT_EQ(std::string(plainPrefix(l.text)) + l.text, l.line) << l.text;
  }
}
