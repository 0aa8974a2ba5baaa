// Triggers: timed messages for the game master, counted down at the end of
// every round.
#ifndef VORNTRIGGERS_H
#define VORNTRIGGERS_H

#include <string>
#include <vector>

// The Triggers tab: 0 a line was clicked (the edit begins), 1 "Accept",
// 2 "Cancel", 9 refresh the list. Other codes do nothing.
void doTriggerAction(int action);

// The end-of-round countdown: every trigger with rounds left loses one; the
// messages to list (those shown every round and those that occur now) are
// appended to `listed`, and a trigger that occurs is freed. Returns the
// number of messages appended.
int countDownTriggers(std::vector<std::string> &listed);

#endif
