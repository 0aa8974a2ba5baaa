// Triggers: the Triggers tab and their kind of timed effect.
#include "effects/triggers.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>

#include <cstdio>

#include "effects/timed.h"
#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/timed_page.h"
#include "ui/triggers_page.h"

namespace {
// Ten trigger slots, indices 0 to 9; validSlot guards show, store and freeTrigger against a slot
// number outside the table.
const int SLOTS = 10;

bool validSlot(int slot) { return slot >= 0 && slot < SLOTS; }

// everyRound is true only when i_display is exactly 1. A trigger never strikes and never runs out
// during a round, so the last two flags stay false. A trigger with 1 round left therefore drops to
// 0 at the end of round, is listed and is freed.
TimedState state(int slot) {
  const VORNtriggers &t = config.action_msgs[slot];
  return {t.i_noRounds, t.i_display == 1, false, false};
}

std::string name(int slot) {
  char text[sizeof config.action_msgs[0].c_message];
  copyText(text, config.action_msgs[slot].c_message);  // a message read from a file may lack its end
  return text;
}

// Triggers keep nothing but the count, so ending the round only stores the rounds left.
void endRound(int slot, int rounds) { config.action_msgs[slot].i_noRounds = rounds; }

TimedWidgets widgets() {
  return {{a_OTTriggerList}, a_OTTriggerAccept, a_OTTriggerCancel,
          {a_OTTriggerRounds, a_OTTriggerMessage, a_OTTriggerEveryRound}};
}

// The first argument is not used. It returns false for a slot outside 0-9 so that nothing is
// shown; otherwise it fills the message, rounds and every-round widgets from the slot.
bool show(int, int slot) {
  if (!validSlot(slot)) return false;
  const VORNtriggers &t = config.action_msgs[slot];
  showSlotName(a_OTTriggerMessage, t.c_message);
  char rounds[16];
  snprintf(rounds, sizeof rounds, "%d", t.i_noRounds);
  a_OTTriggerRounds->value(rounds);
  a_OTTriggerEveryRound->value(t.i_display == 1 ? 1 : 0);
  return true;
}

// The rounds are taken as readInt gives them, with no range check; 0 or less means the trigger no
// longer counts down. i_display becomes 1 only when the check button exists and is set.
TimedEnd store(int slot) {
  if (!validSlot(slot)) return TIMED_UNCHANGED;
  VORNtriggers &t = config.action_msgs[slot];
  storeSlotName(t.c_message, a_OTTriggerMessage->value(), isFreeSlotName(t.c_message));
  t.i_noRounds = readInt(a_OTTriggerRounds->value());
  t.i_display = a_OTTriggerEveryRound && a_OTTriggerEveryRound->value() ? 1 : 0;
  if (config.flags.f_debug) printf("doTriggerAction(1): slot %d, %d rounds, display %d\n", slot, t.i_noRounds, t.i_display);
  return TIMED_STORED;
}
}  // namespace

// Triggers have no takeRound, because a round only counts them down; freeTrigger is also the
// kind's free.
const TimedKind timedTriggers = {SLOTS, state, name, nullptr, endRound, freeTrigger};
// "Cancel" leaves the list's checks as they are.
const TimedPage triggerPage = {&timedTriggers, widgets, doTriggerAction,
                               {{TA_EDIT, NO_TIMED_CODE}, TA_ACCEPT, TA_CANCEL, TA_REFRESH}, show, store, nullptr};

void doTriggerAction(int action) { doTimedAction(triggerPage, action); }

// Clearing i_noRounds to 0 makes state() report the slot as not counting, so later ends of round
// pass over it.
void freeTrigger(int slot) {
  if (!validSlot(slot)) return;
  VORNtriggers &t = config.action_msgs[slot];
  freeSlotName(t.c_message, slot);
  t.i_display = 0;
  t.i_noRounds = 0;
}
