// The combat tab: the state machine is built with the combat tab itself.
#include "combat/combattab.h"

const char *const actionTypes[11] = {"Melee Attack",       "Missile/Thrown Attack", "Spell - Damage",
                                     "Spell - WILL Save",  "Spell - REF Save",      "Spell - FORT Save",
                                     "Spell - Touch Attk", "Spell - Ranged Touch Attk", "Heal/Stabilise",
                                     "Tuning",             "Skill Check"};

void setCombatDisplay(int) {}
