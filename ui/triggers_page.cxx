// The Triggers page: the ten triggers at the left, the one being edited at
// the right.
#include "ui/triggers_page.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>

#include "effects/triggers.h"
#include "ui/pages.h"
#include "ui/timed_page.h"
#include "ui/widgets.h"
#include "records/vornrecords.h"

Fl_Check_Browser *a_OTTriggerList = nullptr;
Fl_Input *a_OTTriggerRounds = nullptr;
Fl_Input *a_OTTriggerMessage = nullptr;
Fl_Check_Button *a_OTTriggerEveryRound = nullptr;
Fl_Button *a_OTTriggerAccept = nullptr;
Fl_Button *a_OTTriggerCancel = nullptr;

void build_triggers_page(int x, int y, int, int) {
  // The list, "Accept" and "Cancel" run doTriggerAction through the page's table.
  a_OTTriggerList = makeTimedList(x + 10, y + 25, 400, 200, "Triggers", triggerPage);

  a_OTTriggerRounds = makeIntInput(x + 490, y + 25, 60, 25, "#Rounds");
  a_OTTriggerMessage = makeInput(x + 490, y + 60, 305, 25, "Message");
  a_OTTriggerMessage->maximum_size(sizeof VORNtriggers::c_message - 1);  // no more than the record keeps
  a_OTTriggerEveryRound = new Fl_Check_Button(x + 490, y + 95, 150, 25, "Display every Rnd");
  a_OTTriggerEveryRound->tooltip("If marked, it will display the message every round");

  makeAcceptCancel(x + 490, y + 135, 80, triggerPage, a_OTTriggerAccept, a_OTTriggerCancel);
  setTimedEditing(triggerPage, false);
}
