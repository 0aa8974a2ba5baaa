// The action being prepared on the combat tab: who acts, against whom, with
// which weapon, and the message lines. The attack, spell and other-action
// operations read it; the combat tab's state machine sets it.
#ifndef VORNCOMBATACTION_H
#define VORNCOMBATACTION_H

class Fl_Check_Browser;

// Weapon slots 0-9 are offered in combat; 10 and 11 never are.
const int COMBAT_WEAPONS = 10;
inline bool isCombatWeapon(int w) { return w >= 0 && w < COMBAT_WEAPONS; }

// The initiator, defender and weapon of the action being prepared when they
// name a creature slot (0-51) or a weapon slot offered in combat (0-9);
// -1 otherwise. The system record can hold anything.
int actionInitiator();
int actionDefender();
int actionWeapon();
// The initiator is a monster, or the system rolls for everyone: then the
// system rolls what a player would roll at the table.
bool monsterOrAllRolls();

// The alerts of an accept whose defender (a target) or initiator was
// deleted, or its slot freed, while the action was prepared: nothing is
// changed.
extern const char DEFENDER_GONE[];
extern const char INITIATOR_GONE[];
// Every target checked in a list of targets (Spell, Other) is still a
// listed creature; false, with the alert, when one is not.
bool checkedTargetsInPlay(Fl_Check_Browser *targets);

// The combat messages have six lines.
const int COMBAT_MESSAGE_LINES = 6;
// Sets line `line` (1-6) of the combat messages, adding empty lines up to it.
void setCombatMessage(int line, const char *text);

#endif
