// The action being prepared on the combat tab: who acts, against whom, with
// which weapon, and the message lines. The attack, spell and other-action
// operations read it; the combat tab's state machine sets it.
#ifndef VORNCOMBATACTION_H
#define VORNCOMBATACTION_H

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

// The combat messages have six lines.
const int COMBAT_MESSAGE_LINES = 6;
// Sets line `line` (1-6) of the combat messages, adding empty lines up to it.
void setCombatMessage(int line, const char *text);

#endif
