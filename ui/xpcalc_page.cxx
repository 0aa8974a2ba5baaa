// The XP Calc page: the party level, the awards monster by monster, and
// the share added to every player.
#include "ui/xpcalc_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>

#include "tools/xp.h"
#include "ui/pages.h"
#include "ui/widgets.h"

// Builds the XP Calc page in three rows: a party-level input with an include-all check and a
// calculate button, a list filling the middle, and an XP input with an add button. Both buttons
// only forward to doCalcXP and doAddPlayerXP. These globals stay null until build_xpcalc_page
// runs.
Fl_Input *a_OXPPartyLevel = nullptr;
Fl_Check_Button *a_OXPCalcIncAll = nullptr;
Fl_Button *a_OXPCalcRefresh = nullptr;
Fl_Browser *a_OXPCalcList = nullptr;
Fl_Input *a_OXPValue = nullptr;
Fl_Button *a_OXPAdd = nullptr;

static void cb_a_OXPCalcRefresh(Fl_Button *, void *) { doCalcXP(); }
static void cb_a_OXPAdd(Fl_Button *, void *) { doAddPlayerXP(); }

void build_xpcalc_page(int x, int y, int w, int h) {
  const int top = y + 15;
  a_OXPPartyLevel = makeIntInput(x + 95, top, 60, 25, "Party Level");
  a_OXPCalcIncAll = new Fl_Check_Button(x + 180, top, 180, 25, "Include ALL monsters");
  a_OXPCalcIncAll->tooltip(
      "By selecting, you will include all monsters even those marked not to be shown (see Dis/Enable tab).");
  a_OXPCalcRefresh =
      makeButton(x + 380, top, 120, 25, "Calculate XP", (Fl_Callback *)cb_a_OXPCalcRefresh, FL_GREEN);

  // The bottom row sits 40 above the lower edge, and the list runs from 40 below the top row to 10
  // above the bottom row. For example, y=0 and h=400 give top 15, bottom 360, and a list at 55
  // that is 295 tall.
  const int bottom = y + h - 40;
  a_OXPCalcList = new Fl_Browser(x + 20, top + 40, w - 40, bottom - (top + 40) - 10);

  a_OXPValue = makeIntInput(x + 95, bottom, 100, 25, "XP");
  a_OXPValue->value("0");
  a_OXPAdd = makeButton(x + 210, bottom, 80, 25, "+ XP", (Fl_Callback *)cb_a_OXPAdd);
  a_OXPAdd->tooltip("Add the XP value to Players XP total");
}
