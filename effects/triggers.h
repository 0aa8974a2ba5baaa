// Triggers: timed messages.
#ifndef VORNTRIGGERS_H
#define VORNTRIGGERS_H

void doTriggerAction(int action);

#endif
