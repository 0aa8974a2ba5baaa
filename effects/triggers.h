// Triggers: timed messages for the game master, counted down at the end of
// every round.
#ifndef VORNTRIGGERS_H
#define VORNTRIGGERS_H

struct TimedKind;
struct TimedPage;

// The codes of doTriggerAction, the Triggers tab: a line was clicked (the
// edit begins), "Accept", "Cancel", the list rebuilt. Other codes do
// nothing.
enum TriggerAction { TA_EDIT = 0, TA_ACCEPT = 1, TA_CANCEL = 2, TA_REFRESH = 9 };
void doTriggerAction(int action);

// Frees slot `slot` (0-9): "-- empty slot N", no rounds, not shown every
// round.
void freeTrigger(int slot);

// The ten triggers as timed effects. At the end of a round every trigger
// with rounds left loses one; it is listed when it occurs (and then freed)
// and, when shown every round, at every end of round before.
extern const TimedKind timedTriggers;
// The Triggers tab.
extern const TimedPage triggerPage;

#endif
