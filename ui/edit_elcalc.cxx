// The encounter-level calculator, bottom right of the Edit/Add page: the
// combinations of monsters that make an encounter of the chosen level.
#include "ui/edit_elcalc.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Group.H>

#include "tools/xp.h"
#include "ui/pages.h"

Fl_Group *aEL_CalculatorGroup = nullptr;
Fl_Counter *aELC_ELLevel = nullptr;
Fl_Browser *aELC_Results = nullptr;

static void cb_aELC_ELLevel(Fl_Counter *, void *) { calcELLevel(); }

void build_edit_elcalc(int x, int y, int w, int h) {
  // The group's label stands above its frame, inside the region.
  const int gx = x + 5, gy = y + 18, gw = w - 10, gh = h - 18 - 5;
  aEL_CalculatorGroup = new Fl_Group(gx, gy, gw, gh, "EL Calculator");
  aEL_CalculatorGroup->box(FL_ENGRAVED_FRAME);
  aEL_CalculatorGroup->align(FL_ALIGN_TOP_LEFT);
  aELC_ELLevel = new Fl_Counter(gx + 75, gy + 8, gw - 85, 22, "Enc. Level");
  aELC_ELLevel->align(FL_ALIGN_LEFT);
  aELC_ELLevel->range(1, 20);
  aELC_ELLevel->step(1);
  aELC_ELLevel->lstep(5);
  aELC_ELLevel->value(1);
  aELC_ELLevel->callback((Fl_Callback *)cb_aELC_ELLevel);
  aELC_Results = new Fl_Browser(gx + 8, gy + 38, gw - 16, gh - 46);
  aEL_CalculatorGroup->end();
}
