// Triggers: built with the triggers tab.
#include "effects/triggers.h"

void doTriggerAction(int) {}
