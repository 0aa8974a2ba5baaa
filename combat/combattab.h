// The combat tab and its state machine.
#ifndef VORNCOMBATTAB_H
#define VORNCOMBATTAB_H

#include <climits>
#include <cstddef>

struct VORNplayer;

// The action types, in the order of the "Action Type" list.
extern const char *const actionTypes[11];
// The turning table, shown on the Other page for a turning attempt.
extern const char *const tuningLines[17];
enum {
  ACT_MELEE = 0, ACT_MISSILE = 1, ACT_SPELL_DAMAGE = 2, ACT_SPELL_WILL = 3, ACT_SPELL_REF = 4,
  ACT_SPELL_FORT = 5, ACT_SPELL_TOUCH = 6, ACT_SPELL_RANGED_TOUCH = 7, ACT_HEAL = 8, ACT_TUNING = 9,
  ACT_SKILL_CHECK = 10
};

// One transition or refresh of the combat tab: 0 choose an initiator, 1 an
// initiator is chosen, 2 an action type is chosen (and again after each
// accepted attack or spell), 3 a weapon is chosen, 4 a defender is chosen,
// 5 nothing, 6 a spell target is clicked, 7 the defender details, 8 the
// weapon details. Other values do nothing.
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
