// Initiative: built with the initiative tab.
#include "combat/initiative.h"

void doInitiativeAction(int) {}
