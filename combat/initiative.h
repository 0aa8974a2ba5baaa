// Initiative and the order of action.
#ifndef VORNINITIATIVE_H
#define VORNINITIATIVE_H

// The codes of doInitiativeAction, the items of the Initiatives page's menu;
// other values only redraw.
enum InitiativeAction {
  IA_NEW_COMBAT = 1,  // "New Combat/Initiatives": everyone rolls anew
  IA_REFRESH = 2,     // "Show new Monsters/Refresh": the inputs show the current results
  IA_ACCEPT = 3       // "Accept Initiatives": the order of action is built
};
void doInitiativeAction(int action);

// A d20 and any bonus a creature can have: a total outside is a typing slip
// (typing 15 after "+1" gives "+115") until the game master says it is not.
inline bool plausibleInitiative(int total) { return total >= -20 && total <= 80; }

#endif
