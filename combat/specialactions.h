// Special actions, the resets and the status list.
#ifndef VORNSPECIALACTIONS_H
#define VORNSPECIALACTIONS_H

void doOtherAction(int action);

// The free state of each effect table's slot.
void freeTrigger(int slot);
void freeAdjustment(int slot);
void freeAutoDamage(int slot);

#endif
