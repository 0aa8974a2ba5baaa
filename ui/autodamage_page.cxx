// The Auto Damage page: the ten entries at the left, the initiator and the
// receivers in the middle, the entry's fields and options below them.
#include "ui/autodamage_page.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>

#include <initializer_list>

#include "effects/adjustments.h"
#include "effects/autodamage.h"
#include "ui/pages.h"

Fl_Check_Browser *a_OTADList = nullptr;
Fl_Button *a_OTADAccept = nullptr;
Fl_Button *a_OTADCancel = nullptr;
Fl_Check_Browser *a_OTADInitiateList = nullptr;
Fl_Check_Browser *a_OTADReceiveList = nullptr;
Fl_Input *a_OTADDescription = nullptr;
Fl_Input *a_OTADDamage = nullptr;
Fl_Input *a_OTADRounds = nullptr;
Fl_Input *a_OTADRoundsDone = nullptr;
Fl_Check_Browser *a_OTADFlags = nullptr;
Fl_Choice *a_OTADType = nullptr;

void cb_a_OTADList(Fl_Check_Browser *, void *) { doAutoDamageAction(AD_EDIT); }
void cb_a_OTADAccept(Fl_Button *, void *) { doAutoDamageAction(AD_ACCEPT); }
void cb_a_OTADCancel(Fl_Button *, void *) { doAutoDamageAction(AD_CANCEL); }
void cb_a_OTADInitiateList(Fl_Check_Browser *w, void *) { checkOnly(w, w->value()); }
void cb_a_OTADFlags(Fl_Check_Browser *, void *) { doAutoDamageAction(AD_FLAGS_CLICKED); }

namespace {
Fl_Check_Browser *checkList(int x, int y, int w, int h, const char *label, Fl_Callback *cb) {
  Fl_Check_Browser *b = new Fl_Check_Browser(x, y, w, h, label);
  b->type(FL_MULTI_BROWSER);
  b->labelsize(12);
  b->textsize(12);
  b->align(FL_ALIGN_TOP_LEFT);
  b->when(FL_WHEN_RELEASE_ALWAYS);
  if (cb) b->callback(cb);
  return b;
}

Fl_Input *field(int x, int y, int w, const char *label, bool integer, const char *tip) {
  Fl_Input *in = new Fl_Input(x, y, w, 25, label);
  if (integer) in->type(FL_INT_INPUT);
  in->labelsize(12);
  in->textsize(12);
  in->tooltip(tip);
  return in;
}
}  // namespace

void build_autodamage_page(int x, int y, int, int) {
  a_OTADList = checkList(x + 10, y + 25, 250, 200, "Auto Damage List", (Fl_Callback *)cb_a_OTADList);
  a_OTADList->tooltip("This shows all the available auto-damage items to use");
  a_OTADAccept = new Fl_Button(x + 10, y + 240, 80, 25, "Accept");
  a_OTADAccept->color(FL_GREEN);
  a_OTADAccept->callback((Fl_Callback *)cb_a_OTADAccept);
  a_OTADCancel = new Fl_Button(x + 100, y + 240, 80, 25, "Cancel");
  a_OTADCancel->color(FL_RED);
  a_OTADCancel->callback((Fl_Callback *)cb_a_OTADCancel);

  a_OTADInitiateList =
      checkList(x + 275, y + 25, 255, 330, "Who Initiates it", (Fl_Callback *)cb_a_OTADInitiateList);
  a_OTADReceiveList = checkList(x + 540, y + 25, 258, 330, "Who Receives it", nullptr);

  a_OTADDescription = field(x + 100, y + 380, 250, "Description:", false, "What to 'call' this auto-damage");
  a_OTADDamage = field(x + 100, y + 415, 250, "Damage:", false,
                       "This can either be a dice roll or a value. If you preroll them, separate then with a SPACE");
  a_OTADRounds = field(x + 100, y + 450, 60, "No Rounds:", true,
                       "How many rounds to last. If this follows someone's INITIATIVE, add 1 to this");
  a_OTADRoundsDone = field(x + 100, y + 485, 60, "Rounds Done:", true, "How many rounds done");
  a_OTADType = new Fl_Choice(x + 100, y + 520, 150, 25, "Type:");
  a_OTADType->down_box(FL_BORDER_BOX);
  a_OTADType->labelsize(12);
  a_OTADType->textsize(12);
  a_OTADType->tooltip("What type of damage this does");
  a_OTADType->add("HP Damage");
  a_OTADType->value(0);

  a_OTADFlags = checkList(x + 375, y + 395, 220, 80, "Flags/Options:", (Fl_Callback *)cb_a_OTADFlags);
  a_OTADFlags->tooltip("Any special flags/options to apply to this auto-damage");
  for (const char *f : {"Do on their Initiative", "Done this Round", "Re-roll for each Recvr"}) a_OTADFlags->add(f);

  for (Fl_Widget *w : {(Fl_Widget *)a_OTADAccept, (Fl_Widget *)a_OTADCancel}) w->labelsize(12);
  for (Fl_Widget *w :
       {(Fl_Widget *)a_OTADAccept, (Fl_Widget *)a_OTADCancel, (Fl_Widget *)a_OTADInitiateList,
        (Fl_Widget *)a_OTADReceiveList, (Fl_Widget *)a_OTADDescription, (Fl_Widget *)a_OTADDamage,
        (Fl_Widget *)a_OTADRounds, (Fl_Widget *)a_OTADRoundsDone, (Fl_Widget *)a_OTADFlags, (Fl_Widget *)a_OTADType})
    w->deactivate();
}
