// Initiative and the order of action.
#ifndef VORNINITIATIVE_H
#define VORNINITIATIVE_H

// 1 "New Combat/Initiatives", 2 "Show new Monsters/Refresh", 3 "Accept
// Initiatives"; other values only redraw.
void doInitiativeAction(int action);

#endif
