// The Adjustments page: the active and predefined adjustments at the left,
// the targets and the follow creature in the middle, the name, rounds and
// the five parts at the right.
#include "ui/adjust_page.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Input.H>

#include "effects/adjustments.h"
#include "ui/pages.h"
#include "ui/timed_page.h"
#include "ui/widgets.h"
#include "records/vornrecords.h"

// Each of these stays null until build_adjust_page creates the page, so that must run before any
// other code reads them.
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

// The follow list and the part selector each send their own action code into doAdjustmentAction.
// The lists and buttons made through makeTimedList and makeAcceptCancel get their handling from
// the page's table instead.
static void cb_a_OTAdjustIDEnds(Fl_Check_Browser *, void *) { doAdjustmentAction(AA_FOLLOW_CLICKED); }
static void cb_a_OTAdjustPartSelect(Fl_Check_Browser *, void *) { doAdjustmentAction(AA_SELECT_PART); }
static void cb_a_OTAdjustSystemSave(Fl_Button *, void *) { doAdjustmentAction(AA_SAVE_AS_SYSTEM); }
// "Dump" bypasses doAdjustmentAction and calls dumpAdjustments directly. The button is deactivated
// at the end of build_adjust_page, so this runs only if something activates it again.
static void cb_a_OTAdjustDump(Fl_Button *, void *) { dumpAdjustments(); }

// The width and height are ignored. Every widget is placed at a fixed offset from x and y, in
// three columns starting at x + 10, x + 270 and x + 500.
void build_adjust_page(int x, int y, int, int) {
  // Both lists, "Accept" and "Cancel" run doAdjustmentAction through the
  // page's table.
  a_OTAdjustList = makeTimedList(x + 10, y + 25, 250, 290, "Adjustments", adjustPage);
  a_OTAdjustSystemList = makeTimedList(x + 10, y + 340, 250, 290, "Predefined Adjustments", adjustPage);

  // The target list gets no callback of its own here, so checking a target starts no action.
  a_OTAdjustEffects = makeCheckBrowser(x + 270, y + 25, 220, 350, "Whom it effects", nullptr);
  a_OTAdjustEffects->tooltip("Who is effected by the adjustment");
  a_OTAdjustIDEnds =
      makeCheckBrowser(x + 270, y + 400, 220, 230, "Initiative to Follow/Caster", (Fl_Callback *)cb_a_OTAdjustIDEnds);
  a_OTAdjustIDEnds->tooltip(
      "If it is a spell that ends on someones INITIATIVE, select them. Add ONE to the Round count as well.");

  a_OTAdjustMessage = makeInput(x + 565, y + 25, 230, 25, "Message");
  a_OTAdjustMessage->maximum_size(sizeof VORNmodifiers::c_message - 1);  // no more than the record keeps
  a_OTAdjustRounds = makeIntInput(x + 565, y + 60, 60, 25, "# Rounds");

  a_OTAdjustPartSelect =
      makeCheckBrowser(x + 500, y + 115, 110, 125, "Part Selector", (Fl_Callback *)cb_a_OTAdjustPartSelect);
  a_OTAdjustPartSelect->textsize(16);
  a_OTAdjustPartSelect->tooltip("Select up to 5 parts of the adjustment ie. BAB, A/C & Saves for a Prayer spell");
  for (const char *part : {"Part #1", "Part #2", "Part #3", "Part #4", "Part #5"}) a_OTAdjustPartSelect->add(part);
  a_OTAdjustValue = makeIntInput(x + 665, y + 115, 60, 25, "Value");

  // Nothing in this function adds entries to Type or Effects Type; both are created empty.
  a_OTAdjustType = makeOneCheckList(x + 620, y + 160, 175, 130, "Type");
  a_OTAdjustType->tooltip("What will it effect");
  a_OTAdjustEffectsType = makeOneCheckList(x + 620, y + 310, 175, 165, "Effects Type");
  a_OTAdjustEffectsType->tooltip(
      "What type of adjustment is this ie. Bless is +1 BAB (Morale). Ones of the same type will not stack.");

  makeAcceptCancel(x + 500, y + 500, 90, adjustPage, a_OTAdjustAccept, a_OTAdjustCancel);
  a_OTAdjustSystemSave =
      makeButton(x + 500, y + 540, 120, 25, "Save as System", (Fl_Callback *)cb_a_OTAdjustSystemSave);
  a_OTAdjustSystemSave->tooltip("This will allow you to edit and save a pre-defined adjustment");
  a_OTAdjustDump = makeButton(x + 630, y + 540, 80, 25, "Dump", (Fl_Callback *)cb_a_OTAdjustDump);
  a_OTAdjustDump->tooltip("Dump a list of adjustments to the screen (stdout) for a header (.h) file");

  // Everything but the two adjustment lists waits for an edit; "Dump" is
  // never offered.
  setTimedEditing(adjustPage, false);
  // "Save as System" starts inactive as well, and nothing in this function turns it back on.
  a_OTAdjustSystemSave->deactivate();
  a_OTAdjustDump->deactivate();
}
