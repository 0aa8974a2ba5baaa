// Melee and ranged attack resolution.
#include "combat/attack.h"

const VORNcombatmods combatmods[15] = {
    {"Attacker flanking defender", {{2, 0}, {0, 0}}},
    {"Attacker on higher ground", {{1, 0}, {0, 0}}},
    {"Attacker prone", {{-4, 0}, {0, 0}}},
    {"Attacker invisible", {{2, 0}, {2, 0}}},
    {"Defender kneeling", {{-2, 1}, {-2, 1}}},
    {"Defender prone", {{-4, 1}, {-4, 1}}},
    {"Defender stunned/climbing", {{-2, 1}, {2, 1}}},
    {"Defender surprised/flat-footed", {{0, 1}, {2, 1}}},
    {"Defender running", {{0, 1}, {-2, 1}}},
    {"Defender pinned", {{-4, 1}, {-4, 1}}},
    {"Cover 25%", {{2, 1}, {2, 1}}},
    {"Cover 50%", {{4, 1}, {4, 1}}},
    {"Cover 75%", {{7, 1}, {7, 1}}},
    {"Cover 90%", {{10, 1}, {10, 1}}},
    {"", {{0, 0}, {0, 0}}},
};
