// Timed effects: the triggers, the active adjustments and the automatic
// damages are each a table of slots in the system record, each slot in
// force for a number of rounds. One rule counts them down at the end of a
// round and says which run out; each kind says, through a small table of
// functions, how its slots are read and written and what else a round does
// to them. No widget: this file and its source link without the toolkit.
#ifndef VORNTIMED_H
#define VORNTIMED_H

#include <string>
#include <vector>

// A timed effect as the end of round sees it.
struct TimedState {
  int rounds;            // rounds left: it counts down while above 0
  bool everyRound;       // listed at every end of round while it counts down, not only when it runs out
  bool doneThisRound;    // has had this round already (an automatic damage struck on its initiator's
                         // initiative, or was made to begin with the next round): no round is taken
  bool ranOutThisRound;  // took its last round before the end of round, which only lists and frees it
};

// What one end of round does to it.
struct TimedStep {
  bool counts;      // anything happens at all; the rest is false and the rounds unchanged when not
  bool takesRound;  // a round is taken from it (an automatic damage strikes)
  int rounds;       // the rounds left after
  bool listed;      // its name goes to the end-of-round window
  bool runsOut;     // its slot is freed
};

// The end-of-round rule of every timed effect: one with rounds left, or
// one that ran out during the round, counts. A round is taken unless it
// has had this round already; when none is left it runs out. It is listed
// when it runs out, and at every end of round while it counts down when it
// is to be shown every round.
TimedStep timedEndOfRound(const TimedState &s);

// One kind of timed effect: the size of its table and how a slot of it is
// read and written. `takeRound` may be null.
struct TimedKind {
  int slots;
  TimedState (*state)(int slot);
  // The name the end-of-round window lists (and the kind's list shows),
  // bounded however the record was stored.
  std::string (*name)(int slot);
  // What taking a round does besides counting it: an automatic damage
  // strikes. Runs while the slot still has the round.
  void (*takeRound)(int slot);
  // The slot after its end of round: `rounds` left and this round over.
  void (*endRound)(int slot, int rounds);
  // The slot made free: "-- empty slot N" and nothing in force.
  void (*free)(int slot);
};

// The end of round of every slot of a kind, in slot order: the names to
// list are appended to `listed`, the slots that run out are freed.
// Returns the number of names appended.
int countDownTimed(const TimedKind &kind, std::vector<std::string> &listed);

// Every slot of a kind made free.
void clearTimed(const TimedKind &kind);

#endif
