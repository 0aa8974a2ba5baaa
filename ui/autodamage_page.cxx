// The Auto Damage page: the ten entries at the left, the initiator and the
// receivers in the middle, the entry's fields and options below them.
#include "ui/autodamage_page.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>

#include "effects/adjustments.h"
#include "effects/autodamage.h"
#include "ui/pages.h"
#include "ui/timed_page.h"
#include "ui/widgets.h"
#include "records/vornrecords.h"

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

void build_autodamage_page(int x, int y, int, int) {
  // The list, "Accept" and "Cancel" run doAutoDamageAction through the
  // page's table.
  a_OTADList = makeTimedList(x + 10, y + 25, 250, 200, "Auto Damage List", autoDamagePage);
  a_OTADList->tooltip("This shows all the available auto-damage items to use");
  makeAcceptCancel(x + 10, y + 240, 80, autoDamagePage, a_OTADAccept, a_OTADCancel);

  a_OTADInitiateList = makeOneCheckList(x + 275, y + 25, 255, 330, "Who Initiates it");
  a_OTADReceiveList = makeCheckBrowser(x + 540, y + 25, 258, 330, "Who Receives it", nullptr);

  a_OTADDescription = makeInput(x + 100, y + 380, 250, 25, "Description:");
  a_OTADDescription->maximum_size(sizeof VORNdamage::c_description - 1);  // no more than the record keeps
  a_OTADDescription->tooltip("What to 'call' this auto-damage");
  a_OTADDamage = makeInput(x + 100, y + 415, 250, 25, "Damage:");
  a_OTADDamage->maximum_size(sizeof VORNdamage::c_damage - 1);  // no more than the record keeps
  a_OTADDamage->tooltip("This can either be a dice roll or a value. If you preroll them, separate then with a SPACE");
  a_OTADRounds = makeIntInput(x + 100, y + 450, 60, 25, "No Rounds:");
  a_OTADRounds->tooltip("How many rounds to last. If this follows someone's INITIATIVE, add 1 to this");
  a_OTADRoundsDone = makeIntInput(x + 100, y + 485, 60, 25, "Rounds Done:");
  a_OTADRoundsDone->tooltip("How many rounds done");
  a_OTADType = makeChoice(x + 100, y + 520, 150, "Type:", nullptr);
  a_OTADType->tooltip("What type of damage this does");
  a_OTADType->add("HP Damage");
  a_OTADType->value(0);

  // An entry strikes as many times as it has rounds, on the initiative or
  // not: a click here has nothing to add, so the list runs no operation.
  a_OTADFlags = makeCheckBrowser(x + 375, y + 395, 220, 80, "Flags/Options:", nullptr);
  a_OTADFlags->tooltip("Any special flags/options to apply to this auto-damage");
  for (const char *f : {"Do on their Initiative", "Done this Round", "Re-roll for each Recvr"}) a_OTADFlags->add(f);

  setTimedEditing(autoDamagePage, false);
  a_OTADType->deactivate();  // one kind of damage: never offered
}
