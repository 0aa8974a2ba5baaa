// The combat tab and its state machine.
#ifndef VORNCOMBATTAB_H
#define VORNCOMBATTAB_H

// The action types, in the order of the "Action Type" list.
extern const char *const actionTypes[11];

void setCombatDisplay(int flag);

#endif
