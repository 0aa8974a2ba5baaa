// Adjustment totals and the hit-point helpers.
#ifndef VORNHPTOTALS_H
#define VORNHPTOTALS_H

// A row of the adjustment "Type" list: its title and the type code that
// getAdjustment is asked for.
struct VORNadjustments {
  const char *title;
  int i_type;
};

// The "Type" list, ended by the row ("", -1).
extern const VORNadjustments adjustments[8];
// The "Effects Type" list: adjustments of one effect type do not stack.
extern const char *const adjusteffecttype[9];

#endif
