// The combat tab and its state machine: the transitions of the tab, and the
// "Calc" and "Accept" buttons of its sub-tabs, which end in a transition.
#ifndef VORNCOMBATTAB_H
#define VORNCOMBATTAB_H

#include <cstddef>

#include "combat/combataction.h"
#include "combat/rules.h"

struct VORNplayer;

// The names of the action types (ACT_...), in the order of the "Action
// Type" list.
extern const char *const actionTypes[11];
// The turning table, shown on the Other page for a turning attempt.
extern const char *const tuningLines[17];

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

// The "Action Type" list filled with the action types.
void fillActionTypes();
// Whether an action is being prepared: from the initiator chosen to the
// action accepted or cancelled.
bool combatActionOpen();
// The order of action and the target lists shown from the tables. An action
// being prepared goes on, its initiator still chosen; otherwise the tab
// starts from choosing who acts.
void showCombatFromTables();

// The creature chosen to act (from its choice in the order of action until
// its action is done or cancelled), or -1 while nobody is chosen.
int actingCreature();

// The codes of calcCombatMods.
enum CombatModsAction {
  CM_MELEE = 0,      // the melee modifier fields from the ticked combat modifiers
  CM_SPELL_SAVE = 1  // the save rule group of the spell modifiers
};
void calcCombatMods(int action);

// The codes of calcAction.
enum CalcAction {
  CA_JUDGE_ATTACK = 0,  // "Calc" of the Melee sub-tab
  CA_SPELL_SAVES = 1,   // "Calc" of the Spell sub-tab: saves, touch attacks, spell resistance
  CA_ROLL_D20 = 2       // "d20": a new attack roll
};
// Returns 0.
int calcAction(int action);

// The codes of acceptCombatAction.
enum AcceptAction {
  ACCEPT_ATTACK = 0,            // "Accept this Attack"
  ACCEPT_ALL_ATTACKS_DONE = 1,  // "All Attacks done"
  ACCEPT_SPELL = 2,             // "Accept this Spell"
  ACCEPT_ALL_SPELLS_DONE = 3,   // "All Spells Done"
  ACCEPT_OTHER_ACTION = 4       // "Accept Action" of the Other sub-tab
};
// An accepted attack or spell prepares the next action of the same type; the
// other actions and "All ... Done" go back to choosing an initiator.
void acceptCombatAction(int action);

// The damage-reduction notice of creature slot d: "" when it has none.
void damageReductionNotice(int d, char *out, size_t size);
// "@b@.Spells Left: " and the current counts of levels 0 to the highest
// level with slots; "" for a creature without level-0 slots.
void spellsLeftLine(const VORNplayer &p, char *out, size_t size);

#endif
