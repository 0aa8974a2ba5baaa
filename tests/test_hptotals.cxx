// Adjustment totals (bonuses of one effect type do not stack, but Dodge,
// Other and penalties do) and the hit-point helpers.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "effects/hptotals.h"
#include "records/vornrecords.h"

namespace {
// The type items a record stores for the kinds (the rows of the "Type" list,
// from 1), and effect items.
const int TO_HIT = adjustmentTypeItem(ADJ_TO_HIT);
// Each type item is the 1-based row of the kind in the "Type" list, so a stored item is never the
// kind number itself.
const int ARMOR_CLASS = adjustmentTypeItem(ADJ_ARMOR_CLASS);
const int HIT_POINTS = adjustmentTypeItem(ADJ_HIT_POINTS);
// Effect items as the cases below use them: two MORALE bonuses give the larger, not the sum, while
// DODGE, OTHER and negative values add up.
enum { MORALE = 2, LUCK = 3, DODGE = 8, OTHER = 9 };

// One row of a record's i_data. place writes value, type item and effect item to columns 0, 1 and
// 2.
struct Part {
  int value, typeItem, effectItem;
};
// A test-side adjustment. whom holds creature slots or group entries (-1 for all players, -2 for
// all monsters, as the cases show).
struct Adjustment {
  int rounds;
  std::vector<int> whom;
  std::vector<Part> parts;
};

// Zeroes every action adjustment and ends its target list at once. Zero rounds and no targets make
// each entry count for nothing.
void clearAdjustments() {
  for (VORNmodifiers &m : config.action_mods) {
    memset(&m, 0, sizeof m);
    m.i_whom[0] = NO_CREATURE;
  }
}

void place(int slot, const Adjustment &a) {
  VORNmodifiers &m = config.action_mods[slot];
  memset(&m, 0, sizeof m);
  m.i_noRounds = a.rounds;
  m.i_idFollows = NO_CREATURE;
  size_t n = 0;
  // At most 52 targets fit in i_whom.
  for (; n < a.whom.size() && n < 52; n++) m.i_whom[n] = a.whom[n];
  // A full list of 52 has no end marker, so the reader must stop at the array's end. The "targets
  // after the end" case relies on NO_CREATURE ending the list early.
  if (n < 52) m.i_whom[n] = NO_CREATURE;
  // Only five parts fit. Unused rows stay zero, and effect item 0 adds nothing, as the "no effect
  // item" case shows.
  for (size_t p = 0; p < a.parts.size() && p < 5; p++) {
    m.i_data[p][0] = a.parts[p].value;
    m.i_data[p][1] = a.parts[p].typeItem;
    m.i_data[p][2] = a.parts[p].effectItem;
  }
}

class HPTotals : public ::testing::Test {
 protected:
  // Every test starts with empty creatures, default settings and no active adjustment.
  void SetUp() override {
    memset(players, 0, sizeof players);
    resetConfig();
    clearAdjustments();
  }
};
}  // namespace

TEST_F(HPTotals, BonusesOfOneEffectTypeDoNotStack) {
  const Adjustment bless{5, {-1}, {{1, TO_HIT, MORALE}}};
  const Adjustment aid{5, {-1}, {{1, TO_HIT, MORALE}}};
  const Adjustment prayer{5, {-1}, {{1, TO_HIT, LUCK}}};
  struct Case {
    const char *what;
    std::vector<Adjustment> active;
    int slot, kind, total;
  } cases[] = {
      {"Bless + Aid", {bless, aid}, 2, ADJ_TO_HIT, 1},
      {"Bless + Prayer", {bless, prayer}, 2, ADJ_TO_HIT, 2},
      {"dodge +2 and -1", {{3, {4}, {{2, ARMOR_CLASS, DODGE}}}, {3, {4}, {{-1, ARMOR_CLASS, DODGE}}}}, 4, ADJ_ARMOR_CLASS, 1},
      {"luck -1 and -2", {{3, {4}, {{-1, ARMOR_CLASS, LUCK}}}, {3, {4}, {{-2, ARMOR_CLASS, LUCK}}}}, 4, ADJ_ARMOR_CLASS, -3},
      {"parts of one adjustment", {{3, {4}, {{3, TO_HIT, OTHER}, {5, TO_HIT, OTHER}, {1, TO_HIT, LUCK}}}}, 4, ADJ_TO_HIT, 9},
      {"a creature named twice by one adjustment", {{3, {4, -1}, {{2, TO_HIT, DODGE}}}}, 4, ADJ_TO_HIT, 2},
      {"all players and by name count once", {{3, {-1, 7}, {{2, TO_HIT, MORALE}}}}, 7, ADJ_TO_HIT, 2},
      {"all players leave the monsters alone", {{3, {-1}, {{2, TO_HIT, MORALE}}}}, 10, ADJ_TO_HIT, 0},
      {"all monsters reach slot 51", {{3, {-2}, {{2, TO_HIT, MORALE}}}}, 51, ADJ_TO_HIT, 2},
      {"all monsters leave the players alone", {{3, {-2}, {{2, TO_HIT, MORALE}}}}, 9, ADJ_TO_HIT, 0},
      {"another creature", {{3, {5}, {{2, TO_HIT, MORALE}}}}, 6, ADJ_TO_HIT, 0},
      {"0 rounds", {{0, {-1}, {{2, TO_HIT, MORALE}}}}, 2, ADJ_TO_HIT, 0},
      {"value -255", {{3, {-1}, {{-255, TO_HIT, MORALE}}}}, 2, ADJ_TO_HIT, -255},
      {"another kind", {{3, {-1}, {{2, TO_HIT, MORALE}}}}, 2, ADJ_DAMAGE, 0},
      {"no effect item", {{3, {-1}, {{2, TO_HIT, 0}, {2, TO_HIT, -1}}}}, 2, ADJ_TO_HIT, 0},
      {"the end row and items beyond the tables", {{3, {-1}, {{2, 8, MORALE}, {2, 99, MORALE}, {2, TO_HIT, 10},
                                                              {2, TO_HIT, 1000}, {2, -7, MORALE}}}},
       2, ADJ_TO_HIT, 0},
      {"targets after the end are not read", {{3, {4, NO_CREATURE, 2}, {{2, TO_HIT, MORALE}}}}, 2, ADJ_TO_HIT, 0},
      {"kind out of range", {{3, {-1}, {{2, TO_HIT, MORALE}}}}, 2, ADJUSTMENT_KINDS, 0},
      {"slot out of range", {{3, {-2}, {{2, TO_HIT, MORALE}}}}, 54, ADJ_TO_HIT, 0},
      {"sums held at the int limit", {{3, {-1}, {{INT_MAX, TO_HIT, MORALE}, {INT_MAX, TO_HIT, LUCK}}}}, 2,
       ADJ_TO_HIT, INT_MAX},
  };
  for (const Case &c : cases) {
    clearAdjustments();
    // Adjustments go to slots 1, 4, 7, ..., leaving gaps, so the totals must scan the whole table,
    // not just its first entries.
    for (size_t i = 0; i < c.active.size(); i++) place(static_cast<int>(i) * 3 + 1, c.active[i]);
    EXPECT_EQ(getAdjustment(c.slot, c.kind), c.total) << c.what;
    // The totals of a list rebuild, computed for every slot at once, agree.
    AdjustmentTotalsScope held;
    EXPECT_EQ(getAdjustment(c.slot, c.kind), c.total) << c.what << " (held totals)";
  }
}

// The one-pass totals give what getAdjustment gives, for every slot and
// kind, over tables full of adjustments naming every kind of entry.
TEST_F(HPTotals, TotalsOfEverySlotAtOnceAgreeWithEachAsked) {
  // A fixed-seed linear congruential generator, so every run builds the same 30 tables. next(n)
  // gives 0..n-1 from the bits above the low eight.
  unsigned seed = 12345;
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  };
  // Group entries, slots just past the last creature, a far slot and the end marker, so the
  // one-pass totals meet every kind of target entry.
  const int entries[] = {-1, -2, -3, 52, 53, 54, 200, NO_CREATURE};
  for (int table = 0; table < 30; table++) {
    for (int slot = 0; slot < 20; slot++) {
      // Rounds range from -1 to 2, so about half the adjustments are inactive.
      Adjustment a{next(4) - 1, {}, {}};
      int named = next(53);
      for (int w = 0; w < named; w++) a.whom.push_back(next(5) == 0 ? entries[next(8)] : next(52));
      // Values -6..6, type items 0..8 and effect items 0..10 include the invalid ones (0, the end
      // row, beyond the tables).
      for (int k = 0; k < 5; k++) a.parts.push_back({next(13) - 6, next(9), next(11)});
      place(slot, a);
    }
    AdjustmentTotals all;
    computeAdjustmentTotals(all);
    for (int s = 0; s < MAX_PLAYERS; s++)
      for (int kind = 0; kind < ADJUSTMENT_KINDS; kind++)
        ASSERT_EQ(all.total[s][kind], getAdjustment(s, kind)) << "table " << table << " slot " << s << " kind " << kind;
  }
}

// A list rebuild reads the totals of when it began; they are computed once
// for nested holders and again for the next rebuild.
TEST_F(HPTotals, HeldTotalsLastUntilTheLastHolderEnds) {
  place(0, {3, {4}, {{2, TO_HIT, MORALE}}});
  {
    AdjustmentTotalsScope rebuild;
    EXPECT_EQ(getAdjustment(4, ADJ_TO_HIT), 2);
    // Changed while the outer scope holds the totals: the queries below still see 2, because an
    // inner scope does not recompute.
    config.action_mods[0].i_data[0][0] = 5;
    {
      AdjustmentTotalsScope inner;
      EXPECT_EQ(getAdjustment(4, ADJ_TO_HIT), 2);
    }
    EXPECT_EQ(getAdjustment(4, ADJ_TO_HIT), 2);
  }
  // Once the last holder ends, the value is read afresh and gives 5. A new scope then computes
  // from that.
  EXPECT_EQ(getAdjustment(4, ADJ_TO_HIT), 5);
  AdjustmentTotalsScope next;
  EXPECT_EQ(getAdjustment(4, ADJ_TO_HIT), 5);
}

// A stored type item is the row of the "Type" list, and that row's title is
// the kind's: the list, the records and getAdjustment agree.
TEST_F(HPTotals, TypeItemsAreTheRowsOfTheTypeList) {
  const char *titles[ADJUSTMENT_KINDS] = {"To Hit",     "Armor Class", "All Saves",   "Damage",
                                          "Initiative", "Hit Points",  "Skill Checks"};
  for (int kind = 0; kind < ADJUSTMENT_KINDS; kind++) {
    int item = adjustmentTypeItem(kind);
    EXPECT_EQ(adjustmentKind(item), kind);
    // Rows are numbered from 1, so item k is adjustments[k - 1].
    EXPECT_STREQ(adjustments[item - 1].title, titles[kind]);
    EXPECT_EQ(adjustments[item - 1].i_type, kind);
    clearAdjustments();
    // A value of kind + 10 makes each kind's total distinct and never 0, so a wrong kind shows up.
    place(0, {3, {4}, {{kind + 10, item, MORALE}}});
    for (int asked = 0; asked < ADJUSTMENT_KINDS; asked++)
      EXPECT_EQ(getAdjustment(4, asked), asked == kind ? kind + 10 : 0) << titles[kind] << " asked " << asked;
  }
  // The row after the last kind has an empty title and ends the list.
  EXPECT_STREQ(adjustments[ADJUSTMENT_KINDS].title, "");
  for (int item : {0, -1, ADJUSTMENT_KINDS + 1, 99}) EXPECT_EQ(adjustmentKind(item), -1) << item;
}

TEST_F(HPTotals, PredefinedAdjustmentsNeverCount) {
  // Shaped like an active action adjustment, yet getAdjustment reads only action_mods, so this one
  // must stay 0.
  VORNmodifiers &m = config.system_mods[0];
  m.i_noRounds = 5;
  m.i_whom[0] = -1;
  m.i_whom[1] = NO_CREATURE;
  m.i_data[0][0] = 4;
  m.i_data[0][1] = TO_HIT;
  m.i_data[0][2] = MORALE;
  EXPECT_EQ(getAdjustment(0, ADJ_TO_HIT), 0);
}

TEST_F(HPTotals, HitPointsCountTemporaryNonLethalAndAdjustments) {
  VORNplayer &p = players[3];
  p.i_hp[HP_MAX] = 20;
  p.i_hp[HP_CUR] = 12;
  p.i_hp[HP_NL] = 4;
  p.i_hp[HP_TMP] = 5;
  place(0, {2, {3}, {{6, HIT_POINTS, MORALE}}});
  // Maximum 20 + temporary 5 + adjustment 6 gives 31.
  EXPECT_EQ(getMaxHPs(3), 20 + 5 + 6);
  // Current 12 + temporary 5 - non-lethal 4 + adjustment 6 gives 19.
  EXPECT_EQ(getHPs(3), 12 + 5 - 4 + 6);
  // 19 * 100 / 20 = 95, not 19 * 100 / 31. The divisor is HP_MAX alone.
  EXPECT_EQ(getHPpercentage(3), 19 * 100 / 20);  // the bare maximum divides
}

TEST_F(HPTotals, Percentage) {
  // Worked rows: 7 * 100 / 20 = 35; (30 + 10) * 100 / 30 = 133; 1 * 100 / 3 truncates to 33.
  struct Case {
    int max, cur, nl, tmp, percent;
  } cases[] = {
      {20, -3, 0, 0, -30},  {20, 0, 0, 0, 0},      {30, 30, 0, 10, 133}, {20, 7, 0, 0, 35},
      {20, 10, 10, 0, 0},   {20, 10, 11, 0, -10},  {3, 1, 0, 0, 33},
      // No maximum while the creature still has hit points: unhurt.
      {0, 5, 0, 0, 100},    {0, 0, 0, 6, 100},     {-4, 5, 0, 0, 100},   {0, -2, 0, 0, -20},
      // File values beyond any game: no overflow, the result held at the limit.
      {1, INT_MAX, 0, INT_MAX, INT_MAX}, {1, INT_MIN, INT_MAX, 0, INT_MIN},
  };
  for (const Case &c : cases) {
    VORNplayer &p = players[12];
    p.i_hp[HP_MAX] = c.max;
    p.i_hp[HP_CUR] = c.cur;
    p.i_hp[HP_NL] = c.nl;
    p.i_hp[HP_TMP] = c.tmp;
    EXPECT_EQ(getHPpercentage(12), c.percent) << c.max << " " << c.cur << " " << c.nl << " " << c.tmp;
  }
  // Slots outside the table give 0 instead of reading past players.
  EXPECT_EQ(getHPpercentage(-1), 0);
  EXPECT_EQ(getHPs(99), 0);
}
