// Adjustment totals and the hit-point helpers.
#include "effects/hptotals.h"

const VORNadjustments adjustments[8] = {{"To Hit", 0},     {"Armor Class", 1}, {"All Saves", 2},
                                        {"Damage", 3},     {"Initiative", 4},  {"Hit Points", 5},
                                        {"Skill Checks", 6}, {"", -1}};

const char *const adjusteffecttype[9] = {"Enhancement", "Morale",     "Luck",  "Haste", "Armor",
                                         "Shield",      "Deflection", "Dodge", "Other"};
