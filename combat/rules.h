// The combat rules: the attack margin, damage reduction, hit-point alerts,
// healing, the spell rules and bleeding. No widget: this file builds and
// links without the toolkit, so the rules are tested without a display.
#ifndef VORNCOMBATRULES_H
#define VORNCOMBATRULES_H

#include <cstddef>

struct VORNplayer;

// The action types, in the order of the "Action Type" list.
enum {
  ACT_MELEE = 0, ACT_MISSILE = 1, ACT_SPELL_DAMAGE = 2, ACT_SPELL_WILL = 3, ACT_SPELL_REF = 4,
  ACT_SPELL_FORT = 5, ACT_SPELL_TOUCH = 6, ACT_SPELL_RANGED_TOUCH = 7, ACT_HEAL = 8, ACT_TUNING = 9,
  ACT_SKILL_CHECK = 10
};

// ---------------------------------------------------------------- attacks
// A creature at this many effective hit points or fewer is dead.
const int DEAD_AT = -10;
// Slot s holds a creature that can still be attacked: listed, not disabled
// and not dead.
bool standsInFight(int s);
// Weapon slot w of a creature is offered in combat: one of the first ten,
// available or described.
bool offersWeapon(const VORNplayer &p, int w);
// Attack number k (from 0) that creature x made last round is proposed again
// only when its defender still stands in the fight and its weapon slot still
// holds a weapon; an unused entry (-1) proposes nothing.
bool proposesRememberedAttack(int x, int k);

// The outcome of an attack roll, the words of line 4 of the messages.
enum AttackOutcome { ATTACK_MISS, ATTACK_HIT, ATTACK_CRITICAL, ATTACK_ALMOST_CRITICAL, ATTACK_POSSIBLE_CRITICAL };
extern const char *const attackOutcomeText[5];

// (BAB + mods) - (A/C + mods) + roll, with a natural 1 made -1 and a natural
// 20 made 1 when "One always Misses, 20 Always Hits" is set. Wide and
// saturated.
int attackMargin(int bab, int babMods, int ac, int acMods, int roll, bool oneMissTwentyHits);
// How a defender's damage reduction is dealt with: it has none, the program
// applies it, or the game master lowers the damage by hand. The notice of
// the combat tab and the damage of an accepted attack both follow it.
enum DamageReductionHandling { DR_NONE, DR_APPLIED, DR_BY_HAND };
DamageReductionHandling damageReductionHandling(const VORNplayer &defender);
// Damage d after the defender's damage reduction, for a weapon of magic
// bonus `magic`, when the program applies it.
int reducedDamage(int d, const VORNplayer &defender, int magic);
// Lethal damage d taken by a creature: its temporary hit points absorb it
// first, the rest comes off its current hit points. A negative d (damage
// that heals) is added to the current hit points as it always was.
void takeLethalDamage(VORNplayer &p, int d);
// The alert of a defender whose effective hit points (getHPs) went from
// `before` to `after`: "" when no threshold was crossed downwards.
void hitPointAlert(const VORNplayer &defender, int before, int after, char *out, size_t size);

// ---------------------------------------------------------------- healing
// What a heal gives one receiver: the hit points healed and the bleeding,
// stun and inactivity removed.
struct HealAmounts {
  int hp, bleeding, stun, inactive;
  bool stabilise;
};

// Current hit points after a heal of `heal`: raised up to the maximum
// (the record's own maximum, not counting temporary hit points or
// adjustments), never above it, and never lowered.
int healedHitPoints(int cur, int max, int heal);
// Heals creature slot r: its current hit points by healedHitPoints;
// bleeding, stun and inactivity go down to no less than 0. Wide, so nothing
// a record holds can overflow.
void healCreature(int r, const HealAmounts &heal);

// Uses up one pre-rolled d20: the last positive one of the first eight
// becomes 0. Returns its index, or -1 when none is positive.
int useLastD20Roll(VORNplayer &p);

// ---------------------------------------------------------------- spells
// The save rule a spell starts with, before the game master changes it: a
// touch spell that misses does nothing, "Spell - Damage" allows no saving
// throw, and the saving-throw spells do half on a save.
enum SpellSaveRule { SAVE_RULE_HALF, SAVE_RULE_NOTHING, SAVE_RULE_NO_SAVE };
SpellSaveRule startingSaveRule(int actionType);
bool isTouchSpell(int actionType);
// Who judges a spell against a target: the system when it rolls for the
// target (its save), and for a touch spell also when it rolls for the caster
// (the attack, judged against the target's touch armour class). Otherwise
// the player rolls and the game master ticks the outcome.
bool systemJudgesSpell(int actionType, int caster, int target);

// What a spell does to one target.
enum SpellEffect { SPELL_EFFECT_NONE, SPELL_EFFECT_HALF, SPELL_EFFECT_FULL };

// A target that did not save (or was hit, or faces a spell without a save)
// takes the full effect; one that saved takes half or nothing by the rule.
SpellEffect spellEffect(bool notSaved, bool noSave, bool saveNothing, bool saveHalf);

// The target's score against the spell's value (DC + mods, or for a touch
// spell attack roll + bonus) before "NO Save" and spell resistance: the d20
// plus the save of the spell's kind and the save adjustment, the bare d20
// for "Spell - Damage", touch armour class + armour-class adjustment - 1 for
// touch spells. The target saves (is missed) when the score reaches the
// value. Wide, so nothing a record holds can overflow.
long long spellSaveScore(int target, int actionType, int d20);

// A spell of level `level` is resisted when d20 + level is below the spell
// resistance.
bool spellResisted(int spellResistance, int d20, int level);

// Takes one spell of `level` from a creature's current count. The count is a
// signed 4-bit field: it goes below 0, but stays at -8 rather than wrapping
// round to 7.
void useSpellSlot(VORNplayer &p, int level);

// The level of a "Spell Level" counter, within its range 0-7.
int counterLevel(double value);

// ---------------------------------------------------------------- the round
// A creature that has not done all its actions this round although it could:
// named, above its unconscious threshold, not disabled, neither stunned nor
// inactive, with attacks left.
bool owesActions(const VORNplayer &p);

// ---------------------------------------------------------------- bleeding
// A creature at -10 hit points or below is dead: it neither bleeds nor
// stabilises any more.
bool isDead(const VORNplayer &p);
// A creature at or below its disabled threshold that is not stabilised and
// not dead is dying: it loses a hit point a round until it is stabilised.
bool isDying(const VORNplayer &p);
// What a creature loses when it bleeds: its bleeding rate, or 1 for a dying
// creature without one.
int bleedingLoss(const VORNplayer &p);
// A dying creature the system rolls for stabilises by itself on a d% roll of
// 10 or less: one time in ten.
bool stabilisesByItself(int d100);
// At the end of the round a creature with a maximum above 0 that is not
// disabled and not dead bleeds when it has a bleeding rate or is dying.
bool bleedsAtEndOfRound(const VORNplayer &p);

#endif
