// Adjustments and the standard modifiers.
#ifndef VORNADJUSTMENTS_H
#define VORNADJUSTMENTS_H

// Fills the predefined adjustments with the standard modifier table.
void loadStdModifiers();
void doAdjustmentAction(int action);

#endif
