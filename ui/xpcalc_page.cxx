// The XP Calc page: the party level, the awards monster by monster, and
// the share added to every player.
#include "ui/xpcalc_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>

#include "tools/xp.h"
#include "ui/pages.h"

Fl_Input *a_OXPPartyLevel = nullptr;
Fl_Check_Button *a_OXPCalcIncAll = nullptr;
Fl_Button *a_OXPCalcRefresh = nullptr;
Fl_Browser *a_OXPCalcList = nullptr;
Fl_Input *a_OXPValue = nullptr;
Fl_Button *a_OXPAdd = nullptr;

void cb_a_OXPCalcRefresh(Fl_Button *, void *) { doCalcXP(); }
void cb_a_OXPAdd(Fl_Button *, void *) { doAddPlayerXP(); }

static Fl_Input *intInput(int x, int y, int w, const char *label) {
  Fl_Input *in = new Fl_Input(x, y, w, 25, label);
  in->type(FL_INT_INPUT);
  in->labelsize(12);
  in->textsize(12);
  return in;
}

void build_xpcalc_page(int x, int y, int w, int h) {
  const int top = y + 15;
  a_OXPPartyLevel = intInput(x + 95, top, 60, "Party Level");
  a_OXPCalcIncAll = new Fl_Check_Button(x + 180, top, 180, 25, "Include ALL monsters");
  a_OXPCalcIncAll->labelsize(12);
  a_OXPCalcIncAll->tooltip(
      "By selecting, you will include all monsters even those marked not to be shown (see Dis/Enable tab).");
  a_OXPCalcRefresh = new Fl_Button(x + 380, top, 120, 25, "Calculate XP");
  a_OXPCalcRefresh->color(FL_GREEN);
  a_OXPCalcRefresh->labelsize(12);
  a_OXPCalcRefresh->callback((Fl_Callback *)cb_a_OXPCalcRefresh);

  const int bottom = y + h - 40;
  a_OXPCalcList = new Fl_Browser(x + 20, top + 40, w - 40, bottom - (top + 40) - 10);
  a_OXPCalcList->type(FL_NORMAL_BROWSER);
  a_OXPCalcList->labelsize(12);
  a_OXPCalcList->textsize(12);

  a_OXPValue = intInput(x + 95, bottom, 100, "XP");
  a_OXPValue->value("0");
  a_OXPAdd = new Fl_Button(x + 210, bottom, 80, 25, "+ XP");
  a_OXPAdd->labelsize(12);
  a_OXPAdd->tooltip("Add the XP value to Players XP total");
  a_OXPAdd->callback((Fl_Callback *)cb_a_OXPAdd);
}
