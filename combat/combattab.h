// The combat tab and its state machine.
#ifndef VORNCOMBATTAB_H
#define VORNCOMBATTAB_H

#include <climits>
#include <cstddef>

struct VORNplayer;

// The action types, in the order of the "Action Type" list.
extern const char *const actionTypes[11];
enum {
  ACT_MELEE = 0, ACT_MISSILE = 1, ACT_SPELL_DAMAGE = 2, ACT_SPELL_WILL = 3, ACT_SPELL_REF = 4,
  ACT_SPELL_FORT = 5, ACT_SPELL_TOUCH = 6, ACT_SPELL_RANGED_TOUCH = 7, ACT_HEAL = 8, ACT_TUNING = 9,
  ACT_SKILL_CHECK = 10
};

// The transitions and refreshes of the combat tab, the codes of
// setCombatDisplay. Other values do nothing.
enum CombatDisplay {
  CD_CHOOSE_INITIATOR = 0,
  CD_INITIATOR_CHOSEN = 1,
  CD_ACTION_CHOSEN = 2,  // also again after each accepted attack or spell
  CD_WEAPON_CHOSEN = 3,
  CD_DEFENDER_CHOSEN = 4,
  CD_NOTHING = 5,        // a click in the Other sub-tab's target list
  CD_SPELL_TARGET_CLICKED = 6,
  CD_DEFENDER_DETAILS = 7,
  CD_WEAPON_DETAILS = 8
};
void setCombatDisplay(int flag);

// The initiator, defender and weapon of the action being prepared when they
// name a creature slot (0-51) or a weapon slot offered in combat (0-9);
// -1 otherwise. The system record can hold anything.
int actionInitiator();
int actionDefender();
int actionWeapon();
// The initiator is a monster, or the system rolls for everyone: then the
// system rolls what a player would roll at the table.
bool monsterOrAllRolls();

// Sets line `line` (1-6) of the combat messages, adding empty lines up to it.
void setCombatMessage(int line, const char *text);

// The damage-reduction notice of creature slot d: "" when it has none.
void damageReductionNotice(int d, char *out, size_t size);
// "@b@.Spells Left: " and the current counts of levels 0 to the highest
// level with slots; "" for a creature without level-0 slots.
void spellsLeftLine(const VORNplayer &p, char *out, size_t size);

// Figures from files and inputs can hold anything: sums are taken wide and
// saturated.
inline int clampToInt(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

#endif
