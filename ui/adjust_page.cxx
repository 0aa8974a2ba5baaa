// The Adjustments page: the active and predefined adjustments at the left,
// the targets and the follow creature in the middle, the name, rounds and
// the five parts at the right.
#include "ui/adjust_page.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Input.H>

#include "effects/adjustments.h"
#include "ui/pages.h"

Fl_Check_Browser *a_OTAdjustList = nullptr;
Fl_Check_Browser *a_OTAdjustSystemList = nullptr;
Fl_Check_Browser *a_OTAdjustEffects = nullptr;
Fl_Check_Browser *a_OTAdjustIDEnds = nullptr;
Fl_Input *a_OTAdjustRounds = nullptr;
Fl_Input *a_OTAdjustMessage = nullptr;
Fl_Check_Browser *a_OTAdjustPartSelect = nullptr;
Fl_Input *a_OTAdjustValue = nullptr;
Fl_Check_Browser *a_OTAdjustType = nullptr;
Fl_Check_Browser *a_OTAdjustEffectsType = nullptr;
Fl_Button *a_OTAdjustAccept = nullptr;
Fl_Button *a_OTAdjustCancel = nullptr;
Fl_Button *a_OTAdjustSystemSave = nullptr;
Fl_Button *a_OTAdjustDump = nullptr;

void cb_a_OTAdjustList(Fl_Check_Browser *, void *) { doAdjustmentAction(AA_EDIT_ACTIVE); }
void cb_a_OTAdjustSystemList(Fl_Check_Browser *, void *) { doAdjustmentAction(AA_EDIT_PREDEFINED); }
void cb_a_OTAdjustIDEnds(Fl_Check_Browser *, void *) { doAdjustmentAction(AA_FOLLOW_CLICKED); }
void cb_a_OTAdjustPartSelect(Fl_Check_Browser *, void *) { doAdjustmentAction(AA_SELECT_PART); }
void cb_a_OTAdjustType(Fl_Check_Browser *w, void *) { checkOnly(w, w->value()); }
void cb_a_OTAdjustEffectsType(Fl_Check_Browser *w, void *) { checkOnly(w, w->value()); }
void cb_a_OTAdjustAccept(Fl_Button *, void *) { doAdjustmentAction(AA_ACCEPT); }
void cb_a_OTAdjustCancel(Fl_Button *, void *) { doAdjustmentAction(AA_CANCEL); }
void cb_a_OTAdjustSystemSave(Fl_Button *, void *) { doAdjustmentAction(AA_SAVE_AS_SYSTEM); }
void cb_a_OTAdjustDump(Fl_Button *, void *) { dumpAdjustments(); }

namespace {
// Check lists run their callback on every click.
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

Fl_Input *field(int x, int y, int w, const char *label, bool integer) {
  Fl_Input *in = new Fl_Input(x, y, w, 25, label);
  if (integer) in->type(FL_INT_INPUT);
  in->labelsize(12);
  in->textsize(12);
  return in;
}

Fl_Button *button(int x, int y, int w, const char *label, Fl_Color color, Fl_Callback *cb) {
  Fl_Button *b = new Fl_Button(x, y, w, 25, label);
  b->labelsize(12);
  if (color) b->color(color);
  b->callback(cb);
  return b;
}
}  // namespace

void build_adjust_page(int x, int y, int, int) {
  a_OTAdjustList = checkList(x + 10, y + 25, 250, 290, "Adjustments", (Fl_Callback *)cb_a_OTAdjustList);
  a_OTAdjustSystemList =
      checkList(x + 10, y + 340, 250, 290, "Predefined Adjustments", (Fl_Callback *)cb_a_OTAdjustSystemList);

  a_OTAdjustEffects = checkList(x + 270, y + 25, 220, 350, "Whom it effects", nullptr);
  a_OTAdjustEffects->tooltip("Who is effected by the adjustment");
  a_OTAdjustIDEnds =
      checkList(x + 270, y + 400, 220, 230, "Initiative to Follow/Caster", (Fl_Callback *)cb_a_OTAdjustIDEnds);
  a_OTAdjustIDEnds->tooltip(
      "If it is a spell that ends on someones INITIATIVE, select them. Add ONE to the Round count as well.");

  a_OTAdjustMessage = field(x + 565, y + 25, 230, "Message", false);
  a_OTAdjustRounds = field(x + 565, y + 60, 60, "# Rounds", true);

  a_OTAdjustPartSelect =
      checkList(x + 500, y + 115, 110, 125, "Part Selector", (Fl_Callback *)cb_a_OTAdjustPartSelect);
  a_OTAdjustPartSelect->textsize(16);
  a_OTAdjustPartSelect->tooltip("Select up to 5 parts of the adjustment ie. BAB, A/C & Saves for a Prayer spell");
  for (const char *part : {"Part #1", "Part #2", "Part #3", "Part #4", "Part #5"}) a_OTAdjustPartSelect->add(part);
  a_OTAdjustValue = field(x + 665, y + 115, 60, "Value", true);

  a_OTAdjustType = checkList(x + 620, y + 160, 175, 130, "Type", (Fl_Callback *)cb_a_OTAdjustType);
  a_OTAdjustType->tooltip("What will it effect");
  a_OTAdjustEffectsType =
      checkList(x + 620, y + 310, 175, 165, "Effects Type", (Fl_Callback *)cb_a_OTAdjustEffectsType);
  a_OTAdjustEffectsType->tooltip(
      "What type of adjustment is this ie. Bless is +1 BAB (Morale). Ones of the same type will not stack.");

  a_OTAdjustAccept = button(x + 500, y + 500, 90, "Accept", FL_GREEN, (Fl_Callback *)cb_a_OTAdjustAccept);
  a_OTAdjustCancel = button(x + 600, y + 500, 90, "Cancel", FL_RED, (Fl_Callback *)cb_a_OTAdjustCancel);
  a_OTAdjustSystemSave =
      button(x + 500, y + 540, 120, "Save as System", 0, (Fl_Callback *)cb_a_OTAdjustSystemSave);
  a_OTAdjustSystemSave->tooltip("This will allow you to edit and save a pre-defined adjustment");
  a_OTAdjustDump = button(x + 630, y + 540, 80, "Dump", 0, (Fl_Callback *)cb_a_OTAdjustDump);
  a_OTAdjustDump->tooltip("Dump a list of adjustments to the screen (stdout) for a header (.h) file");

  // Everything but the two adjustment lists waits for an edit; "Dump" is
  // never offered.
  for (Fl_Widget *w : {(Fl_Widget *)a_OTAdjustEffects, (Fl_Widget *)a_OTAdjustIDEnds, (Fl_Widget *)a_OTAdjustMessage,
                       (Fl_Widget *)a_OTAdjustRounds, (Fl_Widget *)a_OTAdjustPartSelect,
                       (Fl_Widget *)a_OTAdjustValue, (Fl_Widget *)a_OTAdjustType,
                       (Fl_Widget *)a_OTAdjustEffectsType, (Fl_Widget *)a_OTAdjustAccept,
                       (Fl_Widget *)a_OTAdjustCancel, (Fl_Widget *)a_OTAdjustSystemSave, (Fl_Widget *)a_OTAdjustDump})
    w->deactivate();
}
