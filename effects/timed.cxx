// Timed effects: the end-of-round countdown shared by every kind.
#include "effects/timed.h"

TimedStep timedEndOfRound(const TimedState &s) {
  TimedStep step = {};
  step.rounds = s.rounds;
  step.counts = s.rounds > 0 || s.ranOutThisRound;
  if (!step.counts) return step;
  // Only a slot with rounds left has one to take, so the count never
  // passes below 0 however the record was stored.
  step.takesRound = s.rounds > 0 && !s.doneThisRound;
  if (step.takesRound) step.rounds--;
  step.runsOut = step.rounds <= 0;
  step.listed = step.runsOut || s.everyRound;
  return step;
}

int countDownTimed(const TimedKind &kind, std::vector<std::string> &listed) {
  int n = 0;
  for (int slot = 0; slot < kind.slots; slot++) {
    TimedStep step = timedEndOfRound(kind.state(slot));
    if (!step.counts) continue;
    if (step.takesRound && kind.takeRound) kind.takeRound(slot);
    kind.endRound(slot, step.rounds);
    if (step.listed) {
      listed.push_back(kind.name(slot));
      n++;
    }
    if (step.runsOut) kind.free(slot);
  }
  return n;
}

void clearTimed(const TimedKind &kind) {
  for (int slot = 0; slot < kind.slots; slot++) kind.free(slot);
}
