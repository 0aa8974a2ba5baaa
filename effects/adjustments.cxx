// Adjustments: built with the adjustments tab.
#include "effects/adjustments.h"

void loadStdModifiers() {}
void doAdjustmentAction(int) {}
