// Automatic damage: built with the auto-damage tab.
#include "effects/autodamage.h"

void doAutoDamageAction(int) {}
