// Adjustment totals and the hit-point helpers.
#ifndef VORNHPTOTALS_H
#define VORNHPTOTALS_H

// The kinds of adjustment, in the order of the "Type" list: what
// getAdjustment is asked for.
enum AdjustmentKind {
  ADJ_TO_HIT = 0, ADJ_ARMOR_CLASS = 1, ADJ_SAVES = 2, ADJ_DAMAGE = 3, ADJ_INITIATIVE = 4, ADJ_HIT_POINTS = 5,
  ADJ_SKILL_CHECKS = 6
};
const int ADJUSTMENT_KINDS = 7;

// A part of an adjustment record stores its kind as a type item: the line
// (from 1) of the "Type" list. These two convert, and are the only places
// that know it.
constexpr int adjustmentTypeItem(int kind) { return kind + 1; }
// The kind of a stored type item; -1 for an item that names none.
constexpr int adjustmentKind(int typeItem) {
  return typeItem >= 1 && typeItem <= ADJUSTMENT_KINDS ? typeItem - 1 : -1;
}

// A row of the adjustment "Type" list: its title and its kind.
struct VORNadjustments {
  const char *title;
  int i_type;
};

// The "Type" list, ended by the row ("", -1).
extern const VORNadjustments adjustments[ADJUSTMENT_KINDS + 1];
// The "Effects Type" list: bonuses of one effect type do not stack, except
// Dodge and Other.
extern const char *const adjusteffecttype[9];

// The total of the active adjustments of one kind (AdjustmentKind) on
// creature slot plyr: penalties (values below 0) always add up, and so do
// Dodge bonuses and untyped ("Other") values; of the bonuses of each other
// effect type only the largest counts, and different effect types add. 0
// for a slot or kind out of range.
int getAdjustment(int plyr, int type);

// The totals of every kind for every creature slot, computed in one pass
// over the adjustments in force: what getAdjustment gives, for all at once.
struct AdjustmentTotals {
  int total[54][ADJUSTMENT_KINDS];
};
void computeAdjustmentTotals(AdjustmentTotals &out);
// While one of these is alive, getAdjustment and the hit-point helpers read
// the totals computed when the first one was made. A list rebuild holds one,
// so each creature's totals are computed once, not once per line and per
// figure; nothing it covers may change the adjustments. Nests.
class AdjustmentTotalsScope {
 public:
  AdjustmentTotalsScope();
  ~AdjustmentTotalsScope();
  AdjustmentTotalsScope(const AdjustmentTotalsScope &) = delete;
  AdjustmentTotalsScope &operator=(const AdjustmentTotalsScope &) = delete;
};

// Maximum hit points: maximum + temporary + hit-point adjustments.
int getMaxHPs(int p);
// Effective hit points: current + temporary - non-lethal + adjustments.
int getHPs(int p);
// Effective hit points as a percentage of the bare maximum: ten times the
// hit points when they are negative, 0 at 0. A creature with no maximum (0
// or less) and hit points above 0 counts as unhurt: 100.
int getHPpercentage(int p);

#endif
