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

// The total of the active adjustments of one kind (0 to hit, 1 armour class,
// 2 saves, 3 damage, 4 initiative, 5 hit points, 6 skill checks) on creature
// slot plyr. Within one effect type only the largest value counts; different
// effect types add. 0 for a slot or kind out of range.
int getAdjustment(int plyr, int type);

// Maximum hit points: maximum + temporary + hit-point adjustments.
int getMaxHPs(int p);
// Effective hit points: current + temporary - non-lethal + adjustments.
int getHPs(int p);
// Effective hit points as a percentage of the bare maximum: ten times the
// hit points when they are negative, 0 at 0. A creature with no maximum (0
// or less) and hit points above 0 counts as unhurt: 100.
int getHPpercentage(int p);

#endif
