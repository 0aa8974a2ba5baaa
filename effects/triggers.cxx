// Triggers: the Triggers tab and the end-of-round countdown.
#include "effects/triggers.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>

#include <cstdio>
#include <initializer_list>

#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/triggers_page.h"
#include "ui/widgetutil.h"

namespace {
const int SLOTS = 10;

void setEditing(bool editing) {
  setActive(a_OTTriggerList, !editing);
  for (Fl_Widget *w : {(Fl_Widget *)a_OTTriggerRounds, (Fl_Widget *)a_OTTriggerMessage,
                       (Fl_Widget *)a_OTTriggerEveryRound, (Fl_Widget *)a_OTTriggerAccept,
                       (Fl_Widget *)a_OTTriggerCancel})
    setActive(w, editing);
}

void fillList() {
  a_OTTriggerList->clear();
  char text[sizeof config.action_msgs[0].c_message];
  for (const VORNtriggers &t : config.action_msgs) {
    copyText(text, t.c_message);  // a message read from a file may lack its end
    a_OTTriggerList->add(text);
  }
  a_OTTriggerList->redraw();
}

void startEdit(int slot) {
  if (slot < 0 || slot >= SLOTS) return;
  const VORNtriggers &t = config.action_msgs[slot];
  setEditing(true);
  char text[sizeof t.c_message];
  copyText(text, t.c_message);
  a_OTTriggerMessage->value(isFreeSlotName(text) ? "" : text);  // a free slot's message is typed, not erased
  char rounds[16];
  snprintf(rounds, sizeof rounds, "%d", t.i_noRounds);
  a_OTTriggerRounds->value(rounds);
  a_OTTriggerEveryRound->value(t.i_display == 1 ? 1 : 0);
}

void accept(int slot) {
  setEditing(false);
  a_OTTriggerList->check_none();
  if (slot >= 0 && slot < SLOTS) {
    VORNtriggers &t = config.action_msgs[slot];
    // An empty message keeps a free slot's name, as accepting it untouched did.
    if (a_OTTriggerMessage->value()[0] || !isFreeSlotName(t.c_message)) copyText(t.c_message, a_OTTriggerMessage->value());
    t.i_noRounds = readInt(a_OTTriggerRounds->value());
    t.i_display = a_OTTriggerEveryRound && a_OTTriggerEveryRound->value() ? 1 : 0;
    if (config.flags.f_debug) printf("doTriggerAction(1): slot %d, %d rounds, display %d\n", slot, t.i_noRounds, t.i_display);
  }
  fillList();
}
}  // namespace

void doTriggerAction(int action) {
  // The slot is the line that began the edit: the list is inactive while
  // editing, so it stays the list's current line.
  int slot = a_OTTriggerList->value() - 1;
  switch (action) {
    case TA_EDIT:
      startEdit(slot);
      break;
    case TA_ACCEPT:
      accept(slot);
      break;
    case TA_CANCEL:
      setEditing(false);
      break;
    case TA_REFRESH:
      fillList();
      break;
    default:
      break;
  }
}

int countDownTriggers(std::vector<std::string> &listed) {
  int n = 0;
  char text[sizeof config.action_msgs[0].c_message];
  for (int i = 0; i < SLOTS; i++) {
    VORNtriggers &t = config.action_msgs[i];
    if (t.i_noRounds <= 0) continue;
    t.i_noRounds--;
    copyText(text, t.c_message);
    if (t.i_noRounds > 0) {
      if (t.i_display == 1) {
        listed.push_back(text);
        n++;
      }
      continue;
    }
    listed.push_back(text);
    n++;
    freeTrigger(i);
  }
  return n;
}

void freeTrigger(int slot) {
  if (slot < 0 || slot >= SLOTS) return;
  VORNtriggers &t = config.action_msgs[slot];
  freeSlotName(t.c_message, slot);
  t.i_display = 0;
  t.i_noRounds = 0;
}
