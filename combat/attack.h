// Melee and ranged attack resolution: the Melee sub-tab of the combat tab.
#ifndef VORNATTACK_H
#define VORNATTACK_H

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

// The melee modifier fields from the ticked combat modifiers and the
// adjustments of the initiator and the defender.
void meleeCombatMods();
// The "Special Actions/Attacks" list: touch attacks change the attack bonus
// and the armour class.
void doSpecialAttacks();
// "Calc": judges the attack roll against the defender and, when the system
// rolls, rolls the damage.
void judgeAttack();
// "Accept this Attack": applies the attack to the defender, counts and
// remembers it. False, with an alert, when no defender is chosen.
bool acceptAttack();

#endif
