// The combat rules: pure functions over the records and the adjustment
// totals, shared by the combat tab, the end of the round and the tests.
#include "combat/rules.h"

#include "combat/combataction.h"

#include <cstdio>

#include "effects/hptotals.h"
#include "records/rules.h"
#include "records/vornrecords.h"

// Lines whose text starts with an "@B..@." prefix get a coloured background in the browser; the
// other lines show plain.
const char *const attackOutcomeText[5] = {
    "!!! You've missed them ... bad luck !!!",
    "@B63@.!!! Success ... you've hit them !!!",
    "@B88@.!!! A CRITICAL Success ... you smacked 'em bad !!!",
    "!!! Almost a CRITICAL Success ... bad luck !!!",
    "@B88@.!!! A possible CRITICAL Success ... roll again !!!",
};

namespace {
const int D20_ROLLS_SCANNED = 8;    // the edit form enters seven; the eighth is read too
const int LOWEST_SPELL_COUNT = -8;  // a signed 4-bit field
const int TOP_COUNTER_LEVEL = 7;
const int STABILISE_CHANCE = 10;    // in a hundred

int atLeastZero(int v) { return v < 0 ? 0 : v; }
// The sum is formed in long long, so it cannot overflow before clampToInt brings it back into int
// range.
int add(int a, long long b) { return clampToInt(a + b); }
}  // namespace

// ---------------------------------------------------------------- attacks
bool standsInFight(int s) {
  // A creature counts only while listed, not disabled and above DEAD_AT hit points.
  return isListedCreature(s) && !players[s].flags.f_disabled && getHPs(s) > DEAD_AT;
}

bool offersWeapon(const VORNplayer &p, int w) {
  if (!isCombatWeapon(w)) return false;
  const VORNweapon &weapon = p.w_weapons[w];
  // A weapon is offered when its available flag is exactly 1 or it has a description, even with
  // the flag at 0.
  return weapon.c_available == 1 || weapon.c_description[0] != '\0';
}

bool proposesRememberedAttack(int x, int k) {
  // Twelve remembered attacks, k from 0 to 11: entry 0 is the target slot and entry 1 the weapon,
  // and both must still be usable.
  if (!isCreature(x) || k < 0 || k >= 12) return false;
  const short *attack = players[x].i_whomAttacked[k];
  return standsInFight(attack[0]) && offersWeapon(players[x], attack[1]);
}

// For example bab 5 and babMods 1 against ac 15 and acMods 0 with a roll of 10 gives 5+1-15-0+10 =
// 1; under the one-misses-twenty-hits rule a 1 gives -1 and a 20 gives 1 whatever the sums.
int attackMargin(int bab, int babMods, int ac, int acMods, int roll, bool oneMissTwentyHits) {
  long long margin = static_cast<long long>(bab) + babMods - ac - acMods + roll;
  if (oneMissTwentyHits && roll == 1) margin = -1;
  if (oneMissTwentyHits && roll == 20) margin = 1;
  return clampToInt(margin);
}

// Only the "Magic Weapon" kind is applied: the others need the game
// master's eye (what the weapon is made of, its alignment).
DamageReductionHandling damageReductionHandling(const VORNplayer &defender) {
  const short *dr = defender.i_damageReduction;
  // An amount of zero in entry 1 means no reduction at all; only kind 1 in entry 0 is applied by
  // the code.
  if (dr[1] == 0) return DR_NONE;
  return dr[0] == 1 ? DR_APPLIED : DR_BY_HAND;
}

int reducedDamage(int d, const VORNplayer &defender, int magic) {
  const short *dr = defender.i_damageReduction;
  // A weapon whose magic reaches entry 2 passes through; otherwise with entry 1 at 5, damage 8
  // becomes 3 and damage 3 becomes 0.
  if (damageReductionHandling(defender) != DR_APPLIED || magic >= dr[2]) return d;
  return d > dr[1] ? d - dr[1] : 0;
}

void takeLethalDamage(VORNplayer &p, int d) {
  int &temporary = p.i_hp[HP_TMP];
  // Temporary hit points absorb first: 7 damage against 4 temporary leaves 0 temporary and takes 3
  // from the current ones; a negative d skips them and raises the current hit points.
  if (d > 0 && temporary > 0) {
    int absorbed = d < temporary ? d : temporary;
    temporary -= absorbed;
    d -= absorbed;
  }
  p.i_hp[HP_CUR] = add(p.i_hp[HP_CUR], -static_cast<long long>(d));
}

void hitPointAlert(const VORNplayer &defender, int before, int after, char *out, size_t size) {
  out[0] = '\0';
  Name name = nameOf(defender);
  int h = after;
  // Only crossing a threshold gives a message, so repeated blows below it stay silent; the
  // unconscious line is tested first and picks dead, badly hurt or unconscious by the new total;
  // otherwise out stays empty.
  if (h <= defender.i_unconciousAt && before > defender.i_unconciousAt) {
    if (h <= DEAD_AT) snprintf(out, size, "%s is now splatted (truely DEAD!) !!", name.text);
    else if (h <= -5) snprintf(out, size, "%s is now whupped bad !!", name.text);
    else snprintf(out, size, "%s is now unconcious !!", name.text);
  } else if (h <= defender.i_disabledAt && before > defender.i_disabledAt) {
    snprintf(out, size, "%s is now disabled !!", name.text);
  }
}

// ---------------------------------------------------------------- healing
int healedHitPoints(int cur, int max, int heal) {
  // Healing never raises above the maximum and never lowers hit points already over it: cur 8, max
  // 10, heal 5 gives 10; cur 12 gives 12.
  if (heal <= 0 || cur >= max) return cur;
  long long healed = static_cast<long long>(cur) + heal;
  return healed > max ? max : static_cast<int>(healed);
}

void healCreature(int r, const HealAmounts &heal) {
  if (r < 0 || r >= NUM_CREATURES) return;
  VORNplayer &p = players[r];
  // Stabilising is only ever set here, never cleared.
  if (heal.stabilise) p.flags.f_isStabilised = -1;
  p.i_hp[HP_CUR] = healedHitPoints(p.i_hp[HP_CUR], p.i_hp[HP_MAX], heal.hp);
  p.i_inactive = add(p.i_inactive, -static_cast<long long>(heal.inactive));
  p.i_bleeding = add(p.i_bleeding, -static_cast<long long>(heal.bleeding));
  p.i_stun = add(p.i_stun, -static_cast<long long>(heal.stun));
  // Each count is reduced first and then held at zero, so stun 2 healed by 5 ends at 0.
  p.i_inactive = atLeastZero(p.i_inactive);
  p.i_bleeding = atLeastZero(p.i_bleeding);
  p.i_stun = atLeastZero(p.i_stun);
}

int useLastD20Roll(VORNplayer &p) {
  // The highest index is tried first; the first positive roll is cleared and its index returned,
  // or -1 when none is left.
  for (int i = D20_ROLLS_SCANNED - 1; i >= 0; i--)
    if (p.i_d20Rolls[i] > 0) {
      p.i_d20Rolls[i] = 0;
      return i;
    }
  return -1;
}

// ---------------------------------------------------------------- spells
bool isTouchSpell(int actionType) { return actionType == ACT_SPELL_TOUCH || actionType == ACT_SPELL_RANGED_TOUCH; }

bool systemJudgesSpell(int actionType, int caster, int target) {
  // The target's side decides, or, for touch spells only, the caster's side as well.
  return systemRollsFor(target) || (isTouchSpell(actionType) && systemRollsFor(caster));
}

SpellSaveRule startingSaveRule(int actionType) {
  // Touch spells start with "nothing on a save", damage spells with "no save", every other spell
  // with "half".
  if (isTouchSpell(actionType)) return SAVE_RULE_NOTHING;
  if (actionType == ACT_SPELL_DAMAGE) return SAVE_RULE_NO_SAVE;
  return SAVE_RULE_HALF;
}

SpellEffect spellEffect(bool notSaved, bool noSave, bool saveNothing, bool saveHalf) {
  // A failed save or "no save" wins over the save rules; with no rule ticked nothing happens.
  if (notSaved || noSave) return SPELL_EFFECT_FULL;
  if (saveNothing) return SPELL_EFFECT_NONE;
  if (saveHalf) return SPELL_EFFECT_HALF;
  return SPELL_EFFECT_NONE;
}

long long spellSaveScore(int target, int actionType, int d20) {
  // A target outside the slots gives the bare d20.
  if (target < 0 || target >= NUM_CREATURES) return d20;
  const VORNplayer &t = players[target];
  switch (actionType) {
    case ACT_SPELL_WILL:
      return static_cast<long long>(d20) + t.i_savingThrows[SAVE_WISDOM] + getAdjustment(target, ADJ_SAVES);
    case ACT_SPELL_REF:
      return static_cast<long long>(d20) + t.i_savingThrows[SAVE_REFLEX] + getAdjustment(target, ADJ_SAVES);
    case ACT_SPELL_FORT:
      return static_cast<long long>(d20) + t.i_savingThrows[SAVE_FORTITUDE] + getAdjustment(target, ADJ_SAVES);
    case ACT_SPELL_TOUCH:
    case ACT_SPELL_RANGED_TOUCH:
      // Touch spells ignore the d20: the score is the touch armour class plus the armour
      // adjustment, less one.
      return static_cast<long long>(t.i_armorClass[AC_TOUCH]) + getAdjustment(target, ADJ_ARMOR_CLASS) - 1;
    default:
      return d20;  // "Spell - Damage": the bare d20
  }
}

bool spellResisted(int spellResistance, int d20, int level) {
  // Resisted when d20 plus level stays below the resistance: 15 against 10 and level 4 (14) is
  // resisted, against level 5 it is not.
  return static_cast<long long>(d20) + level < spellResistance;
}

void useSpellSlot(VORNplayer &p, int level) {
  int count = getSpellCur(p.spellsAvailable, level);
  // The count stops at LOWEST_SPELL_COUNT and goes no lower.
  if (count > LOWEST_SPELL_COUNT) setSpellCur(p.spellsAvailable, level, count - 1);
}

int counterLevel(double value) {
  // NaN fails the comparison and gives 0; 3.7 gives 3 and 9 gives 7.
  if (!(value >= 0)) return 0;  // also a value that is no number
  if (value > TOP_COUNTER_LEVEL) return TOP_COUNTER_LEVEL;
  return static_cast<int>(value);
}

// ---------------------------------------------------------------- the round
bool owesActions(const VORNplayer &p) {
  // An unnamed, disabled or unconscious creature owes nothing, whatever its attack counts.
  if (!p.c_name[0] || p.flags.f_disabled || p.i_hp[HP_CUR] <= p.i_unconciousAt) return false;
  if (p.i_stun > 0 || p.i_inactive > 0) return false;  // cannot act this round
  return p.i_doneAttacks < p.i_noAttacks;
}

// ---------------------------------------------------------------- bleeding
bool isDead(const VORNplayer &p) { return p.i_hp[HP_CUR] <= DEAD_AT; }

bool isDying(const VORNplayer &p) {
  return p.i_hp[HP_CUR] <= p.i_disabledAt && !p.flags.f_isStabilised && !isDead(p);
}

// A dying creature without a bleeding value still loses one hit point.
int bleedingLoss(const VORNplayer &p) { return p.i_bleeding != 0 ? p.i_bleeding : 1; }

// A d100 of 10 or less stabilises.
bool stabilisesByItself(int d100) { return d100 <= STABILISE_CHANCE; }

bool bleedsAtEndOfRound(const VORNplayer &p) {
  // A maximum of zero or less marks a record that never bleeds.
  return p.i_hp[HP_MAX] > 0 && !p.flags.f_disabled && !isDead(p) && (isDying(p) || p.i_bleeding != 0);
}
