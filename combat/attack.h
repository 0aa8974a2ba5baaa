// Melee and ranged attack resolution.
#ifndef VORNATTACK_H
#define VORNATTACK_H

#include <cstddef>

struct VORNplayer;

// A combat modifier: i_modifications[0] for melee, [1] for missile attacks,
// each {value, target}: target 0 adds to the attack bonus, 1 to the
// defender's armour class.
struct VORNcombatmods {
  const char *c_message;
  int i_modifications[2][2];
};

// The table ends at the first row with an empty label.
extern const VORNcombatmods combatmods[15];

// The attack bonus of creature p's weapon w for its next attack this round:
// the bonus of the weapon's attack number (the fourth for any later one), or,
// when that is 0, the last bonus above 0. 0 for a slot out of range.
int getWeaponAttackBonus(int p, int w);

// The codes of calcCombatMods.
enum CombatModsAction {
  CM_MELEE = 0,      // the melee modifier fields from the ticked combat modifiers
  CM_SPELL_SAVE = 1  // the save rule group of the spell modifiers
};
void calcCombatMods(int action);
// The "Special Actions/Attacks" list: touch attacks change the attack bonus
// and the armour class.
void doSpecialAttacks();
// The codes of calcAction.
enum CalcAction {
  CA_JUDGE_ATTACK = 0,  // "Calc" of the Melee sub-tab
  CA_SPELL_SAVES = 1,   // "Calc" of the Spell sub-tab: saves, touch attacks, spell resistance
  CA_ROLL_D20 = 2       // "d20": a new attack roll
};
// Returns 0.
int calcAction(int action);
// The codes of acceptCombatAction.
enum AcceptAction {
  ACCEPT_ATTACK = 0,           // "Accept this Attack"
  ACCEPT_ALL_ATTACKS_DONE = 1, // "All Attacks done"
  ACCEPT_SPELL = 2,            // "Accept this Spell"
  ACCEPT_ALL_SPELLS_DONE = 3,  // "All Spells Done"
  ACCEPT_OTHER_ACTION = 4      // "Accept Action" of the Other sub-tab
};
void acceptCombatAction(int action);

// The outcome of an attack roll, the words of line 4 of the messages.
enum AttackOutcome { ATTACK_MISS, ATTACK_HIT, ATTACK_CRITICAL, ATTACK_ALMOST_CRITICAL, ATTACK_POSSIBLE_CRITICAL };
extern const char *const attackOutcomeText[5];

// (BAB + mods) - (A/C + mods) + roll, with a natural 1 made -1 and a natural
// 20 made 1 when "One always Misses, 20 Always Hits" is set. Wide and
// saturated.
int attackMargin(int bab, int babMods, int ac, int acMods, int roll, bool oneMissTwentyHits);
// Damage d after the defender's damage reduction, for a weapon of magic
// bonus `magic`: only the "Magic Weapon" kind is applied.
int reducedDamage(int d, const VORNplayer &defender, int magic);
// The alert of a defender whose hit points went from `before` (effective)
// to h (current): "" when no threshold was crossed.
void hitPointAlert(const VORNplayer &defender, int before, char *out, size_t size);

#endif
