// The Rnd Treasure page: the encounter level, "Generate" and the list of
// what was found.
#include "ui/treasure_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Counter.H>
#include <initializer_list>

#include "tools/vorntreasure.h"
#include "ui/pages.h"
#include "ui/widgets.h"

Fl_Counter *aRT_ELLevel = nullptr;
Fl_Counter *aRT_Money = nullptr, *aRT_Goods = nullptr, *aRT_Items = nullptr;
Fl_Button *aRT_Generate = nullptr;
Fl_Browser *aRT_Treasure = nullptr;

// The cast at the button's creation lets this Fl_Button-typed handler serve as a toolkit callback.
static void cb_aRT_Generate(Fl_Button *, void *) { generateRndTreasure(); }

// The counters are labelled above.
static Fl_Counter *counter(int x, int y, const char *label, double lo, double hi, double value) {
  Fl_Counter *c = makeCounter(x, y, 80, 25, label, lo, hi, value);
  // The counters sit in one row, so their labels go above them rather than beside them.
  c->align(FL_ALIGN_TOP);
  return c;
}

void build_treasure_page(int x, int y, int w, int h) {
  // This leaves 30 pixels above the row for the labels.
  const int top = y + 30;
  aRT_ELLevel = counter(x + 20, top, "EL Level", 1, 20, 1);
  aRT_Money = counter(x + 130, top, "Money %", 1, 100, 100);
  aRT_Goods = counter(x + 225, top, "Goods %", 1, 100, 100);
  aRT_Items = counter(x + 320, top, "Items %", 1, 100, 100);
  // Only the level counter stays usable; the three percentages are greyed out.
  for (Fl_Counter *c : {aRT_Money, aRT_Goods, aRT_Items}) c->deactivate();
  aRT_Generate = makeButton(x + 430, top, 110, 25, "Generate", (Fl_Callback *)cb_aRT_Generate, FL_GREEN);
  // The list fills the rest, from 40 below the counters' top to 15 above the page's bottom. With y
  // 50 and h 625, top is 80, the list starts at 120, and its height is 675-120-15 = 540.
  aRT_Treasure = new Fl_Browser(x + 20, top + 40, w - 40, y + h - (top + 40) - 15);
}
