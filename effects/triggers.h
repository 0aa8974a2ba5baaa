// Triggers: timed messages for the game master, counted down at the end of
// every round.
#ifndef VORNTRIGGERS_H
#define VORNTRIGGERS_H

#include <string>
#include <vector>

// The codes of doTriggerAction, the Triggers tab. Other codes do nothing.
enum TriggerAction {
  TA_EDIT = 0,  // a line was clicked: the edit begins
  TA_ACCEPT = 1,
  TA_CANCEL = 2,
  TA_REFRESH = 9  // the list rebuilt
};
void doTriggerAction(int action);

// Frees slot `slot` (0-9): "-- empty slot N", no rounds, not shown every
// round.
void freeTrigger(int slot);

// The end-of-round countdown: every trigger with rounds left loses one; the
// messages to list (those shown every round and those that occur now) are
// appended to `listed`, and a trigger that occurs is freed. Returns the
// number of messages appended.
int countDownTriggers(std::vector<std::string> &listed);

#endif
