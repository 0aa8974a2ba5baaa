// Melee and ranged attack resolution.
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

#endif
