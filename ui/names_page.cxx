// The Name Generator page: "Generate Names" and three lists side by side.
#include "ui/names_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>

#include "tools/names.h"
#include "ui/pages.h"
#include "ui/widgets.h"

Fl_Button *aGN_Refresh = nullptr;
Fl_Browser *aGN_NameList1 = nullptr;
Fl_Browser *aGN_NameList2 = nullptr;
Fl_Browser *aGN_NameList3 = nullptr;

// The button only calls generateRndNames; this page puts nothing into the three lists itself.
static void cb_aGN_Refresh(Fl_Button *, void *) { generateRndNames(); }

void build_names_page(int x, int y, int w, int h) {
  aGN_Refresh = makeButton(x + 20, y + 15, 140, 25, "Generate Names", (Fl_Callback *)cb_aGN_Refresh, FL_GREEN);
  Fl_Browser **lists[3] = {&aGN_NameList1, &aGN_NameList2, &aGN_NameList3};
  // Three equal columns with a 20 px margin at each side and two 15 px gaps. With w = 800, lw =
  // (800 - 40 - 30) / 3 = 243, and any remainder of the division widens the right margin. Each
  // list ends 15 px above the page's bottom.
  const int gap = 15, top = y + 55, lw = (w - 40 - 2 * gap) / 3;
  for (int i = 0; i < 3; i++) {
    *lists[i] = new Fl_Browser(x + 20 + i * (lw + gap), top, lw, y + h - top - 15);
  }
}
