// Automatic damage: built with the auto-damage tab.
#include "effects/autodamage.h"

void doAutoDamageAction(int) {}
int calcAutoDamage(int, int) { return 0; }
