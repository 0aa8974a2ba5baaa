// Adjustment totals and the hit-point helpers. Pure queries over the
// creature table and the active adjustments. Fields come from files and can
// hold anything, so sums are taken wide and saturated to int.
#include "effects/hptotals.h"

#include <cstring>

#include "records/rules.h"
#include "records/vornrecords.h"

const VORNadjustments adjustments[ADJUSTMENT_KINDS + 1] = {
    {"To Hit", ADJ_TO_HIT},         {"Armor Class", ADJ_ARMOR_CLASS}, {"All Saves", ADJ_SAVES},
    {"Damage", ADJ_DAMAGE},         {"Initiative", ADJ_INITIATIVE},   {"Hit Points", ADJ_HIT_POINTS},
    {"Skill Checks", ADJ_SKILL_CHECKS}, {"", -1}};

const char *const adjusteffecttype[9] = {"Enhancement", "Morale",     "Luck",  "Haste", "Armor",
                                         "Shield",      "Deflection", "Dodge", "Other"};

namespace {
const int EFFECT_ITEMS = 9;   // entries of adjusteffecttype
const int DODGE_ITEM = 8, OTHER_ITEM = 9;

bool validSlot(int p) { return p >= 0 && p < MAX_PLAYERS; }

// An i_whom entry names the creature itself, every player or every monster.
bool designates(int entry, int plyr) {
  if (entry == plyr) return true;
  if (entry == -1) return plyr < FIRST_MONSTER;
  if (entry == -2) return plyr >= FIRST_MONSTER && plyr < NUM_CREATURES;
  return false;
}

bool designatesAny(const VORNmodifiers &m, int plyr) {
  for (int w = 0; w < 52 && m.i_whom[w] != NO_CREATURE; w++)
    if (designates(m.i_whom[w], plyr)) return true;
  return false;
}
}  // namespace

namespace {
AdjustmentTotals heldTotals;
int totalsHeld = 0;  // open AdjustmentTotalsScope objects
}  // namespace

AdjustmentTotalsScope::AdjustmentTotalsScope() {
  if (totalsHeld++ == 0) computeAdjustmentTotals(heldTotals);
}
AdjustmentTotalsScope::~AdjustmentTotalsScope() { totalsHeld--; }

void computeAdjustmentTotals(AdjustmentTotals &out) {
  static_assert(sizeof out.total / sizeof out.total[0] == MAX_PLAYERS, "one row per slot");
  // The same rule as getAdjustment, for every slot at once.
  static long long stacked[MAX_PLAYERS][ADJUSTMENT_KINDS];
  static int largest[MAX_PLAYERS][ADJUSTMENT_KINDS][EFFECT_ITEMS + 1];
  memset(stacked, 0, sizeof stacked);
  memset(largest, 0, sizeof largest);
  for (const VORNmodifiers &m : config.action_mods) {
    if (m.i_noRounds <= 0) continue;
    // An adjustment counts once, however many of its entries name the creature.
    bool named[MAX_PLAYERS] = {};
    for (int w = 0; w < 52 && m.i_whom[w] != NO_CREATURE; w++) {
      int e = m.i_whom[w];
      if (validSlot(e)) named[e] = true;
      else if (e == -1) for (int p = 0; p < FIRST_MONSTER; p++) named[p] = true;
      else if (e == -2) for (int p = FIRST_MONSTER; p < NUM_CREATURES; p++) named[p] = true;
    }
    for (const auto &part : m.i_data) {
      int value = part[0], kind = adjustmentKind(part[1]), effectItem = part[2];
      if (kind < 0 || effectItem < 1 || effectItem > EFFECT_ITEMS) continue;
      bool stacks = value < 0 || effectItem == DODGE_ITEM || effectItem == OTHER_ITEM;
      for (int p = 0; p < MAX_PLAYERS; p++) {
        if (!named[p]) continue;
        if (stacks) stacked[p][kind] += value;
        else if (value > largest[p][kind][effectItem]) largest[p][kind][effectItem] = value;
      }
    }
  }
  for (int p = 0; p < MAX_PLAYERS; p++)
    for (int kind = 0; kind < ADJUSTMENT_KINDS; kind++) {
      long long total = stacked[p][kind];
      for (int k : largest[p][kind]) total += k;
      out.total[p][kind] = clampToInt(total);
    }
}

int getAdjustment(int plyr, int type) {
  if (!validSlot(plyr) || type < 0 || type >= ADJUSTMENT_KINDS) return 0;
  if (totalsHeld > 0) return heldTotals.total[plyr][type];
  // Penalties, Dodge bonuses and untyped ("Other") values add up; of the
  // bonuses of any other effect type only the largest counts.
  long long stacked = 0;
  int largest[EFFECT_ITEMS + 1] = {};  // per effect item (1-9); index 0 unused

  for (const VORNmodifiers &m : config.action_mods) {
    // An adjustment counts once, however many of its entries name the creature.
    if (m.i_noRounds <= 0 || !designatesAny(m, plyr)) continue;
    for (const auto &part : m.i_data) {
      int value = part[0], typeItem = part[1], effectItem = part[2];
      if (adjustmentKind(typeItem) != type || effectItem < 1 || effectItem > EFFECT_ITEMS) continue;
      if (value < 0 || effectItem == DODGE_ITEM || effectItem == OTHER_ITEM) stacked += value;
      else if (value > largest[effectItem]) largest[effectItem] = value;
    }
  }

  long long total = stacked;
  for (int k : largest) total += k;
  return clampToInt(total);
}

int getMaxHPs(int p) {
  if (!validSlot(p)) return 0;
  const VORNplayer &c = players[p];
  return clampToInt(static_cast<long long>(c.i_hp[HP_MAX]) + c.i_hp[HP_TMP] + getAdjustment(p, ADJ_HIT_POINTS));
}

int getHPs(int p) {
  if (!validSlot(p)) return 0;
  const VORNplayer &c = players[p];
  return clampToInt(static_cast<long long>(c.i_hp[HP_CUR]) + c.i_hp[HP_TMP] - c.i_hp[HP_NL] + getAdjustment(p, ADJ_HIT_POINTS));
}

int getHPpercentage(int p) {
  if (!validSlot(p)) return 0;
  long long h = getHPs(p);
  if (h < 0) return clampToInt(h * 10);
  if (h == 0) return 0;
  int max = players[p].i_hp[HP_MAX];
  if (max <= 0) return 100;
  return clampToInt(h * 100 / max);
}
